package com.brevtosk.ventrix.jni;

public class AndroidJNI {
    public static void SaveImageAndroidJNI(String file) {
        System.out.println("SaveImageAndroidJNI " + file);
    }

    public native void ScaleMyView(String percent);

    public native void isAdColonyAdAvailable();

    public native void AdColonyVideoShown();

    public native void saveShareCallback();
}
