package java.net;

/** Maps a file name to a content (MIME) type. */
public interface FileNameMap {
    String getContentTypeFor(String fileName);
}
