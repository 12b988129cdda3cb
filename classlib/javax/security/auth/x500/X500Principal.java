package javax.security.auth.x500;

import java.io.IOException;
import java.security.Principal;
import java.util.List;
import sun.security.util.Der;

/**
 * An X.500 distinguished name, kept in its DER encoding. Names are shown RFC 2253 style by getName
 * and RFC 1779 style by toString; two names are equal when their canonical forms are.
 */
public final class X500Principal implements Principal, java.io.Serializable {
    private static final long serialVersionUID = -500463348111345721L;

    public static final String RFC1779 = "RFC1779";
    public static final String RFC2253 = "RFC2253";
    public static final String CANONICAL = "CANONICAL";

    /** Attribute-type keywords by object identifier; the RFC 2253 ones come first. */
    private static final String[][] KEYWORDS = {
        {"2.5.4.3", "CN"}, {"2.5.4.6", "C"}, {"2.5.4.7", "L"}, {"2.5.4.8", "ST"}, {"2.5.4.10", "O"},
        {"2.5.4.11", "OU"}, {"2.5.4.9", "STREET"}, {"0.9.2342.19200300.100.1.25", "DC"},
        {"0.9.2342.19200300.100.1.1", "UID"},
    };

    private final byte[] encoded;
    /** The RDNs in encoding order, each a list of {type OID, value, DER of value}. */
    private transient List<List<Object[]>> rdns;

    public X500Principal(byte[] name) {
        encoded = name.clone();
        try {
            rdns = parse(encoded);
        } catch (IOException e) {
            throw new IllegalArgumentException("improperly specified input name", e);
        }
    }

    private static List<List<Object[]>> parse(byte[] encoded) throws IOException {
        List<List<Object[]>> list = new java.util.ArrayList<>();
        for (Der rdn : Der.parse(encoded).children(Der.SEQUENCE)) {
            List<Object[]> atvs = new java.util.ArrayList<>();
            for (Der atv : rdn.children(Der.SET)) {
                List<Der> pair = atv.children(Der.SEQUENCE);
                if (pair.size() != 2) {
                    throw new IOException("bad attribute in a name");
                }
                Der value = pair.get(1);
                String text;
                try {
                    text = value.string();
                } catch (IOException e) {
                    text = null;
                }
                atvs.add(new Object[] {pair.get(0).oid(), text, value.encoded()});
            }
            list.add(atvs);
        }
        return list;
    }

    public String getName() {
        return getName(RFC2253);
    }

    /** The name in RFC 2253, RFC 1779 or canonical form. */
    public String getName(String format) {
        if (RFC2253.equalsIgnoreCase(format)) {
            return format(",", "+", false, false);
        }
        if (RFC1779.equalsIgnoreCase(format)) {
            return format(", ", " + ", true, false);
        }
        if (CANONICAL.equalsIgnoreCase(format)) {
            return format(",", "+", false, true);
        }
        throw new IllegalArgumentException("invalid format specified");
    }

    public byte[] getEncoded() {
        return encoded.clone();
    }

    public String toString() {
        return format(", ", ", ", true, false);
    }

    private String format(String rdnSep, String atvSep, boolean rfc1779, boolean canonical) {
        StringBuilder sb = new StringBuilder();
        for (int i = rdns.size() - 1; i >= 0; i--) {
            List<Object[]> atvs = rdns.get(i);
            for (int j = 0; j < atvs.size(); j++) {
                Object[] atv = atvs.get(j);
                if (sb.length() > 0) {
                    sb.append(j == 0 ? rdnSep : atvSep);
                }
                String oid = (String) atv[0];
                String keyword = keywordOf(oid, rfc1779);
                sb.append(canonical ? (keyword == null ? oid : keyword).toLowerCase() : keyword == null
                        ? (rfc1779 ? "OID." + oid : oid) : keyword);
                sb.append('=');
                if (atv[1] == null || keyword == null && !rfc1779) {
                    sb.append('#').append(hex((byte[]) atv[2]));
                } else {
                    String v = (String) atv[1];
                    if (canonical) {
                        v = v.trim().replaceAll("\\s+", " ").toUpperCase().toLowerCase();
                    }
                    sb.append(rfc1779 ? quoted(v) : escaped(v));
                }
            }
        }
        return sb.toString();
    }

    private static String keywordOf(String oid, boolean rfc1779) {
        for (String[] k : KEYWORDS) {
            if (k[0].equals(oid)) {
                return k[1];
            }
        }
        if (rfc1779 && oid.equals("1.2.840.113549.1.9.1")) {
            return "EMAILADDRESS";
        }
        return null;
    }

    private static String escaped(String v) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < v.length(); i++) {
            char c = v.charAt(i);
            boolean special = ",+\"\\<>;".indexOf(c) >= 0 || (i == 0 && (c == '#' || c == ' '))
                    || (i == v.length() - 1 && c == ' ');
            if (special) {
                sb.append('\\');
            }
            sb.append(c);
        }
        return sb.toString();
    }

    private static String quoted(String v) {
        boolean quote = v.isEmpty() || v.startsWith(" ") || v.endsWith(" ");
        for (int i = 0; i < v.length() && !quote; i++) {
            quote = ",+=\n<>#;\\\"".indexOf(v.charAt(i)) >= 0;
        }
        if (!quote) {
            return v;
        }
        return "\"" + v.replace("\\", "\\\\").replace("\"", "\\\"") + "\"";
    }

    private static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return sb.toString();
    }

    public boolean equals(Object o) {
        if (this == o) {
            return true;
        }
        return o instanceof X500Principal && getName(CANONICAL).equals(((X500Principal) o).getName(CANONICAL));
    }

    public int hashCode() {
        return getName(CANONICAL).hashCode();
    }

    private void readObject(java.io.ObjectInputStream s) throws IOException, ClassNotFoundException {
        s.defaultReadObject();
        rdns = parse(encoded);
    }
}
