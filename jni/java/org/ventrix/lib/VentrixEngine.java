package org.ventrix.lib;

/**
 * Runs the game of libdandrelle.so. Input may be handed in on any thread and arrives with the next step; all else
 * belongs to one thread, and throws IllegalStateException when the engine is not in the state for it.
 */
public final class VentrixEngine {
    static {
        System.loadLibrary("dandrelle");
    }

    private VentrixEngine() {}

    /** Launches the game. The language has two letters. */
    public static native void start(String assetFolder, String dataFolder, String language, String trackingId);

    /** Advances the game by 1/60 s. False once it has ended. */
    public static native boolean step();

    /** Writes the screen as a PNG. False when it could not be written. */
    public static native boolean saveScreenshot(String file);

    public static native void enterBackground();

    public static native void enterForeground();

    /** Saves and ends the game. It may be started again. */
    public static native void stop();

    // Points are in the design space of 768 by 1024, from the bottom left.

    public static native void press(float x, float y);

    public static native void move(float x, float y);

    public static native void release(float x, float y);

    public static native void back();

    public static native void type(String text);

    public static native void backspace();

    public static native void enter();
}
