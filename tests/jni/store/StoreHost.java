import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import org.ventrix.lib.VentrixEngine;

/**
 * Shares the store with the game: writes a key of each type and reads each as every type, lets a thread of its own
 * report a banner, and replays the tutorial under it. Arguments: the assets' folder and the data folder.
 */
public class StoreHost {
    private static final String[] KEYS = {"HostFlag", "HostCount", "HostRatio", "HostNote"};

    public static void main(String[] folders) throws Exception {
        VentrixEngine.setString("HostNote", "Zo\u00eb \uD83D\uDE00");
        VentrixEngine.start(folders[0], folders[1], "en", "");
        VentrixEngine.setBool("HostFlag", true);
        VentrixEngine.setInt("HostCount", -7);
        VentrixEngine.setFloat("HostRatio", 0.25f);
        System.out.println("before the step: " + VentrixEngine.getInt("HostCount"));
        Play.run(1);
        for (String key : KEYS) {
            System.out.println(key + ": " + VentrixEngine.getBool(key) + " " + VentrixEngine.getInt(key) + " "
                    + VentrixEngine.getFloat(key) + " '" + VentrixEngine.getString(key) + "'");
        }

        // An advertisement reports on a thread of its own, while the game runs.
        Thread banner = new Thread(() -> {
            VentrixEngine.setBool("AdView", true);
            VentrixEngine.setBool("isAdLoaded", true);
            VentrixEngine.setFloat("AdScaleRatio", 0.75f);
            try {
                VentrixEngine.getBool("AdView");
            } catch (IllegalStateException error) {
                System.out.println("refused: " + error.getMessage());
            }
        });
        banner.start();
        while (banner.isAlive()) {
            Play.run(1);
        }

        // Past the title screen and the map into the living room, where her card replays the tutorial.
        Play.run(300);
        VentrixEngine.setBool("GameLaunchFirstTimehelp", true);
        Play.tap(170, 619);
        Play.run(360);
        Play.tap(636, 852);
        Play.run(240);
        System.out.println("filled rows in the room: " + Play.filledRows(folders[1]));
        Play.tap(80, 937);
        Play.run(120);
        Play.tap(473, 254);
        Play.run(120);
        System.out.println("filled rows in the tutorial: " + Play.filledRows(folders[1]));

        // What a kill would leave one step after a flush, and then what the stop saves.
        VentrixEngine.setInt("HostFlushed", 1);
        VentrixEngine.flush();
        Play.run(1);
        VentrixEngine.setInt("HostUnflushed", 1);
        Play.run(1);
        Path kept = Files.createDirectories(Path.of(folders[1], "killed"));
        for (String file : new String[] {"save.sqlite", "save.sqlite-wal"}) {
            Files.copy(Path.of(folders[1], file), kept.resolve(file), StandardCopyOption.REPLACE_EXISTING);
        }
        VentrixEngine.setInt("HostAtStop", 1);
        VentrixEngine.stop();
    }
}
