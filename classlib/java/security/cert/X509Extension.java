package java.security.cert;

import java.util.Set;

/** The extensions of an X.509 object, by object identifier. */
public interface X509Extension {
    boolean hasUnsupportedCriticalExtension();

    Set<String> getCriticalExtensionOIDs();

    Set<String> getNonCriticalExtensionOIDs();

    byte[] getExtensionValue(String oid);
}
