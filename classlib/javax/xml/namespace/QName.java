package javax.xml.namespace;

import java.io.Serializable;
import javax.xml.XMLConstants;

/** A qualified name: a namespace URI, a local part and a prefix. */
public class QName implements Serializable {
    private static final long serialVersionUID = -9120448754896609940L;

    private final String namespaceURI;
    private final String localPart;
    private final String prefix;

    public QName(String namespaceURI, String localPart) {
        this(namespaceURI, localPart, XMLConstants.DEFAULT_NS_PREFIX);
    }

    public QName(String namespaceURI, String localPart, String prefix) {
        this.namespaceURI = namespaceURI == null ? XMLConstants.NULL_NS_URI : namespaceURI;
        if (localPart == null) {
            throw new IllegalArgumentException("local part cannot be \"null\" when creating a QName");
        }
        this.localPart = localPart;
        if (prefix == null) {
            throw new IllegalArgumentException("prefix cannot be \"null\" when creating a QName");
        }
        this.prefix = prefix;
    }

    public QName(String localPart) {
        this(XMLConstants.NULL_NS_URI, localPart, XMLConstants.DEFAULT_NS_PREFIX);
    }

    public String getNamespaceURI() { return namespaceURI; }
    public String getLocalPart() { return localPart; }
    public String getPrefix() { return prefix; }

    @Override
    public final boolean equals(Object other) {
        if (other == this) {
            return true;
        }
        if (other instanceof QName) {
            QName q = (QName) other;
            return localPart.equals(q.localPart) && namespaceURI.equals(q.namespaceURI);
        }
        return false;
    }

    @Override
    public final int hashCode() {
        return namespaceURI.hashCode() ^ localPart.hashCode();
    }

    @Override
    public String toString() {
        if (namespaceURI.equals(XMLConstants.NULL_NS_URI)) {
            return localPart;
        }
        return "{" + namespaceURI + "}" + localPart;
    }

    public static QName valueOf(String qNameAsString) {
        if (qNameAsString == null) {
            throw new IllegalArgumentException("cannot create QName from \"null\" or \"\" String");
        }
        if (qNameAsString.length() == 0) {
            return new QName(XMLConstants.NULL_NS_URI, qNameAsString, XMLConstants.DEFAULT_NS_PREFIX);
        }
        if (qNameAsString.charAt(0) != '{') {
            return new QName(XMLConstants.NULL_NS_URI, qNameAsString, XMLConstants.DEFAULT_NS_PREFIX);
        }
        if (qNameAsString.startsWith("{" + XMLConstants.NULL_NS_URI + "}")) {
            throw new IllegalArgumentException("Namespace URI .equals(XMLConstants.NULL_NS_URI), .equals(\""
                    + XMLConstants.NULL_NS_URI + "\"), only the local part, \""
                    + qNameAsString.substring(2 + XMLConstants.NULL_NS_URI.length())
                    + "\", should be provided.");
        }
        int end = qNameAsString.indexOf('}');
        if (end == -1) {
            throw new IllegalArgumentException("cannot create QName from \"" + qNameAsString
                    + "\", missing closing \"}\"");
        }
        return new QName(qNameAsString.substring(1, end), qNameAsString.substring(end + 1),
                XMLConstants.DEFAULT_NS_PREFIX);
    }
}
