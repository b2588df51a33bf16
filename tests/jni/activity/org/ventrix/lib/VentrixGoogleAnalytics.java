package org.ventrix.lib;

public class VentrixGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) {
        System.out.println("setTrackerWithTrackingId " + id);
    }
}
