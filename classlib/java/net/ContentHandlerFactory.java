package java.net;

/** Makes the content handler of a MIME type. */
public interface ContentHandlerFactory {
    ContentHandler createContentHandler(String mimetype);
}
