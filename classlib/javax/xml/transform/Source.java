package javax.xml.transform;

/** An input of a transformation. */
public interface Source {
    void setSystemId(String systemId);
    String getSystemId();
}
