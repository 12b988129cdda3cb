package sun.nio.fs;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;

/** A failed system call of the file-system natives, by its error number. */
public class UnixException extends Exception {
    private static final long serialVersionUID = 7227016794320723218L;

    static final int ENOENT = 2;
    static final int EINTR = 4;
    static final int EACCES = 13;
    static final int EEXIST = 17;
    static final int EXDEV = 18;
    static final int ENOTDIR = 20;
    static final int EINVAL = 22;
    static final int ENOTEMPTY = 39;
    static final int ELOOP = 40;
    static final int ECANCELED = 125;

    private final int errno;

    UnixException(int errno) {
        this.errno = errno;
    }

    int errno() {
        return errno;
    }

    String errorString() {
        return new String(UnixNativeDispatcher.strerror(errno));
    }

    @Override
    public String getMessage() {
        return errorString();
    }

    IOException translate(String file, String other) {
        switch (errno) {
            case EACCES:
                return new AccessDeniedException(file, other, null);
            case ENOENT:
                return new NoSuchFileException(file, other, null);
            case EEXIST:
                return new FileAlreadyExistsException(file, other, null);
            case ELOOP:
                return new FileSystemException(file, other,
                        errorString() + " or unable to access attributes of symbolic link");
            default:
                return new FileSystemException(file, other, errorString());
        }
    }

    IOException translate(UnixPath file) {
        return translate(file.toString(), null);
    }

    IOException translate(UnixPath file, UnixPath other) {
        return translate(file == null ? null : file.toString(), other == null ? null : other.toString());
    }
}
