package java.net;

import java.io.IOException;
import java.io.OutputStream;

/** The channel through which a protocol handler stores a resource in a ResponseCache. */
public abstract class CacheRequest {
    public CacheRequest() {
    }

    public abstract OutputStream getBody() throws IOException;

    public abstract void abort();
}
