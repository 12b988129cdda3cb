package java.nio.file;

import java.io.IOException;
import java.util.Map;

public final class FileSystems {
    private FileSystems() {
    }

    public static FileSystem getDefault() {
        return sun.nio.fs.UnixFileSystem.DEFAULT;
    }

    public static FileSystem newFileSystem(Path path, ClassLoader loader) throws IOException {
        if (path == null) {
            throw new NullPointerException();
        }
        throw new ProviderNotFoundException("Provider not found");
    }

    public static FileSystem newFileSystem(Path path, Map<String, ?> env, ClassLoader loader) throws IOException {
        return newFileSystem(path, loader);
    }
}
