import java.net.IDN;

/** Internationalized domain names: ToASCII under each flag and ToUnicode, with their errors. */
public class Main {
    static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                b.append(String.format("\\u%04X", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    public static void main(String[] args) {
        String[] names = {
            "www.example.com", "b\u00FCcher.de", "B\u00DCCHER.de", "xn--bcher-kva.de", "XN--BCHER-KVA",
            "\u4F8B\u3048.\u30C6\u30B9\u30C8", "m\u00FCnchen\u3002de", "a\uFF0Eb\uFF61c", "xn--bcher-kva\u3002de",
            "stra\u00DFe.de", "\u03A3\u038A\u03A3\u03A5\u03A6\u039F\u03A3.gr", "\u0130stanbul", "\uFB01.com",
            "\u2163.com", "\uD835\uDC00bc", "a\u00ADb.com", "x\u200Dy", "\u00AD", "a\u00AD.b", "a\u3000b",
            "exa mple.com", "ex_ample.com", "-abc.com", "abc-.com", "-", "B\u00FCcher-", "b\u00FCcher_", "\u0000",
            "xn--abc.com", "xn--b\u00FCcher", "xn--zca", "xn--ZCA", "xn--a-ecp.ru", "xn--999999999", "xn--", "xn--ab-",
            "a..b", ".", "", "a.", ".a", "A.B",
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.com",
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.com",
            "\u00FCaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
            "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "\u05E2\u05D1\u05E8\u05D9\u05EA", "\u0627a\u0628",
            "a\u0627", "\u0627B\u0628", "\u0660\u0661", "\uE000.com", "\uE000A", "a\u0080", "\u0221.com", "\u0221B",
            "\u1E9E", "\uFFFD", "\uD800x", "\u2FF0",
        };
        for (String s : names) {
            StringBuilder sb = new StringBuilder("[" + esc(s) + "]");
            for (int f = 0; f < 4; f++) {
                try {
                    sb.append(" A").append(f).append('=').append(esc(IDN.toASCII(s, f)));
                } catch (IllegalArgumentException e) {
                    sb.append(" A").append(f).append('!').append(esc(String.valueOf(e.getMessage())));
                    if (e.getCause() != null) sb.append(" cause ").append(e.getCause().getClass().getName());
                }
            }
            sb.append(" U=").append(esc(IDN.toUnicode(s))).append(" U1=").append(esc(IDN.toUnicode(s, IDN.ALLOW_UNASSIGNED)))
                    .append(" U2=").append(esc(IDN.toUnicode(s, IDN.USE_STD3_ASCII_RULES)));
            System.out.println(sb);
        }
        System.out.println(IDN.toASCII("b\u00FCcher.de") + " " + IDN.toUnicode("xn--r8jz45g") + " " + IDN.ALLOW_UNASSIGNED + " "
                + IDN.USE_STD3_ASCII_RULES);
        // Round trips through both directions.
        String[] round = {"\u0434\u043E\u043C\u0435\u043D.\u0440\u0444", "\u00E9t\u00E9.fr", "\u4E2D\u6587.\u4E2D\u56FD",
                "\uD55C\uAD6D.kr", "\u0915\u0916.in"};
        for (String s : round) {
            String a = IDN.toASCII(s);
            System.out.println("round " + a + " " + IDN.toUnicode(a).equals(s));
        }
        try {
            IDN.toASCII(null);
        } catch (NullPointerException e) {
            System.out.println("null input NullPointerException");
        }
    }
}
