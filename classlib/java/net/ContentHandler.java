package java.net;

import java.io.IOException;

/** Reads an object of one MIME type from a URL connection. */
public abstract class ContentHandler {
    public ContentHandler() {
    }

    public abstract Object getContent(URLConnection urlc) throws IOException;

    /** The content as the first of the given classes it is an instance of, or null. */
    @SuppressWarnings("rawtypes")
    public Object getContent(URLConnection urlc, Class[] classes) throws IOException {
        Object obj = getContent(urlc);
        for (int i = 0; i < classes.length; i++) {
            if (classes[i].isInstance(obj)) return obj;
        }
        return null;
    }
}
