package java.nio.file;

import java.io.IOException;
import java.net.URI;
import java.nio.file.spi.FileSystemProvider;
import java.util.Collections;
import java.util.Map;

public final class FileSystems {
    private FileSystems() {
    }

    public static FileSystem getDefault() {
        return sun.nio.fs.UnixFileSystem.DEFAULT;
    }

    /** The installed provider of the URI's scheme (compared ignoring case). */
    private static FileSystemProvider providerOf(URI uri) {
        String scheme = uri.getScheme();
        for (FileSystemProvider p : FileSystemProvider.installedProviders()) {
            if (scheme.equalsIgnoreCase(p.getScheme())) return p;
        }
        throw new ProviderNotFoundException("Provider \"" + scheme + "\" not found");
    }

    public static FileSystem getFileSystem(URI uri) {
        return providerOf(uri).getFileSystem(uri);
    }

    public static FileSystem newFileSystem(URI uri, Map<String, ?> env) throws IOException {
        return newFileSystem(uri, env, null);
    }

    public static FileSystem newFileSystem(URI uri, Map<String, ?> env, ClassLoader loader) throws IOException {
        return providerOf(uri).newFileSystem(uri, env);
    }

    public static FileSystem newFileSystem(Path path, ClassLoader loader) throws IOException {
        return newFileSystem(path, Collections.<String, Object>emptyMap(), loader);
    }

    public static FileSystem newFileSystem(Path path, Map<String, ?> env, ClassLoader loader) throws IOException {
        if (path == null) {
            throw new NullPointerException();
        }
        throw new ProviderNotFoundException("Provider not found");
    }
}
