package org.ventrix.lib;

/**
 * Runs the game of libdandrelle.so. Input and writes to the store may be handed in on any thread and arrive with the
 * next step; all else belongs to the thread that started the engine, and throws IllegalStateException when the engine
 * is not in the state for it.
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

    // The saved game, which the host shares with the game: the banner's state is kept in "AdView", "isAdLoaded" and
    // "AdScaleRatio". A missing key, or one that holds another type, reads as false, 0 or "". A write made before the
    // start arrives with the first step, and one that is still waiting at the stop is saved with the game.

    public static native boolean getBool(String key);

    public static native int getInt(String key);

    public static native float getFloat(String key);

    public static native String getString(String key);

    public static native void setBool(String key, boolean value);

    public static native void setInt(String key, int value);

    public static native void setFloat(String key, float value);

    public static native void setString(String key, String value);

    /** Has the writes of the step that it arrives with saved at the end of that step, rather than within a second. */
    public static native void flush();
}
