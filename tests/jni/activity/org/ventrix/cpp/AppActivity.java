package org.ventrix.cpp;

/** An activity that prints its calls. One of them throws, and "showMore" and others are not there at all. */
public class AppActivity {
    public static void call_multilang(String language) {
        System.out.println("call_multilang " + language);
    }

    public static AppActivity hideMore() {
        System.out.println("hideMore");
        throw new UnsupportedOperationException();
    }

    public static AppActivity getInstance() {
        System.out.println("getInstance");
        return new AppActivity();
    }
}
