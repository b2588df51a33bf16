import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;
import org.ventrix.lib.VentrixEngine;

/** What the hosts do to the game: steps, taps, and a look at how much of the screen it fills. */
final class Play {
    private Play() {}

    static void run(int steps) {
        for (int step = 0; step < steps; ++step) {
            VentrixEngine.step();
        }
    }

    static void tap(float x, float y) {
        VentrixEngine.press(x, y);
        run(1);
        VentrixEngine.release(x, y);
        run(1);
    }

    /** How far down from the top the picture reaches. */
    static int filledRows(String folder) throws Exception {
        File file = new File(folder, "screen.png");
        VentrixEngine.saveScreenshot(file.getPath());
        BufferedImage screen = ImageIO.read(file);
        int rows = screen.getHeight();
        while (rows > 0 && (screen.getRGB(screen.getWidth() / 2, rows - 1) & 0xFFFFFF) == 0) {
            --rows;
        }
        return rows;
    }
}
