import java.io.FileOutputStream;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.FileTime;

// Operations the kernel refuses even to the superuser: writing a read-only file of sysfs and
// changing the kernel's files. Each case prints the exception class and its file, or its result.
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void line(String name, Case c) {
        String out;
        try {
            out = String.valueOf(c.run());
        } catch (Exception e) {
            String m = e.getMessage();
            out = e.getClass().getName() + (m == null ? "" : ": " + m);
        }
        System.out.println(name + ": " + out);
    }

    public static void main(String[] args) {
        final Path notes = Paths.get("/sys/kernel/notes");
        final Path version = Paths.get("/proc/version");
        line("readable", () -> Files.isReadable(notes) + " " + Files.isRegularFile(notes));
        line("write", () -> Files.write(notes, new byte[] {1}));
        line("newOutputStream", () -> Files.newOutputStream(notes, StandardOpenOption.APPEND));
        line("newByteChannel for writing", () -> Files.newByteChannel(notes, StandardOpenOption.WRITE));
        line("FileChannel.open for writing", () -> FileChannel.open(notes, StandardOpenOption.WRITE));
        line("newBufferedWriter", () -> Files.newBufferedWriter(notes, StandardCharsets.UTF_8));
        line("FileOutputStream", () -> new FileOutputStream(notes.toFile()));
        line("RandomAccessFile rw", () -> new RandomAccessFile(notes.toFile(), "rw"));
        line("copy over it", () -> Files.copy(version, notes, java.nio.file.StandardCopyOption.REPLACE_EXISTING));
        line("delete a file of proc", () -> {
            Files.delete(version);
            return "deleted";
        });
        line("create in proc", () -> Files.createFile(Paths.get("/proc/kelvra_no_such")));
        line("set times of proc", () -> Files.setLastModifiedTime(version, FileTime.fromMillis(0)));
        line("read a channel of it", () -> {
            try (FileChannel ch = FileChannel.open(notes, StandardOpenOption.READ)) {
                ByteBuffer b = ByteBuffer.allocate(4);
                return ch.read(b) > 0;
            }
        });
    }
}
