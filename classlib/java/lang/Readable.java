package java.lang;

import java.io.IOException;
import java.nio.CharBuffer;

/** A source of characters that fills a char buffer. */
public interface Readable {
    /** Reads characters into cb; the number read, or -1 at the end of the source. */
    int read(CharBuffer cb) throws IOException;
}
