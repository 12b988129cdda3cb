package sun.nio.fs;

import java.io.IOException;
import java.nio.file.FileStore;
import java.nio.file.FileSystem;
import java.nio.file.Path;
import java.nio.file.PathMatcher;
import java.nio.file.WatchService;
import java.nio.file.attribute.UserPrincipalLookupService;
import java.nio.file.spi.FileSystemProvider;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;
import java.util.regex.Pattern;

/** The default file system: the whole of the host's, rooted at "/". */
public final class UnixFileSystem extends FileSystem {
    public static final UnixFileSystem DEFAULT = new UnixFileSystem();

    private final UnixFileSystemProvider provider = new UnixFileSystemProvider(this);
    private final UnixPath root = new UnixPath(this, "/");
    private UnixPath defaultDirectory;

    private UnixFileSystem() {
    }

    UnixPath root() {
        return root;
    }

    /** The working directory the VM started in (user.dir). */
    synchronized UnixPath defaultDirectory() {
        if (defaultDirectory == null) {
            defaultDirectory = new UnixPath(this, System.getProperty("user.dir"));
        }
        return defaultDirectory;
    }

    List<UnixMountEntry> mountEntries() {
        try {
            return LinuxNativeDispatcher.mountEntries("/proc/mounts");
        } catch (UnixException e) {
            return Collections.emptyList();
        }
    }

    @Override
    public FileSystemProvider provider() {
        return provider;
    }

    @Override
    public void close() throws IOException {
        throw new UnsupportedOperationException("UnixFileSystem.close");
    }

    @Override
    public boolean isOpen() {
        return true;
    }

    @Override
    public boolean isReadOnly() {
        return false;
    }

    @Override
    public String getSeparator() {
        return "/";
    }

    @Override
    public Iterable<Path> getRootDirectories() {
        return Collections.<Path>singletonList(root);
    }

    @Override
    public Iterable<FileStore> getFileStores() {
        List<FileStore> stores = new ArrayList<FileStore>();
        for (UnixMountEntry entry : mountEntries()) {
            stores.add(UnixFileStore.of(this, entry));
        }
        return stores;
    }

    @Override
    public Set<String> supportedFileAttributeViews() {
        return Collections.unmodifiableSet(new LinkedHashSet<String>(Arrays.asList("basic", "posix", "unix", "owner")));
    }

    @Override
    public Path getPath(String first, String... more) {
        String text;
        if (more.length == 0) {
            text = first;
        } else {
            StringBuilder sb = new StringBuilder(first);
            for (String segment : more) {
                if (segment.length() > 0) {
                    if (sb.length() > 0) {
                        sb.append('/');
                    }
                    sb.append(segment);
                }
            }
            text = sb.toString();
        }
        return new UnixPath(this, text);
    }

    @Override
    public PathMatcher getPathMatcher(String syntaxAndPattern) {
        int colon = syntaxAndPattern.indexOf(':');
        if (colon <= 0 || colon == syntaxAndPattern.length()) {
            throw new IllegalArgumentException();
        }
        String syntax = syntaxAndPattern.substring(0, colon);
        String input = syntaxAndPattern.substring(colon + 1);
        String expression;
        if (syntax.equals("glob")) {
            expression = Globs.toRegex(input);
        } else if (syntax.equals("regex")) {
            expression = input;
        } else {
            throw new UnsupportedOperationException("Syntax '" + syntax + "' not recognized");
        }
        final Pattern pattern = Pattern.compile(expression);
        return new PathMatcher() {
            @Override
            public boolean matches(Path path) {
                return pattern.matcher(path.toString()).matches();
            }
        };
    }

    @Override
    public UserPrincipalLookupService getUserPrincipalLookupService() {
        return UnixUserPrincipals.LOOKUP;
    }

    @Override
    public WatchService newWatchService() throws IOException {
        return new PollingWatchService(this);
    }
}
