import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Arrays;
import java.util.IllformedLocaleException;
import java.util.Locale;

/** Locale extensions: tags read leniently and strictly, the builder's extension setters, canonical order. */
public class Main {
    // toString of a locale with both a script and extensions differs between releases ("-" or "_"
    // before the extensions); such locales are shown by tag only.
    static String name(Locale l) {
        return !l.getScript().isEmpty() && l.hasExtensions() ? "(tag) " + l.toLanguageTag() : l.toString();
    }

    static void show(String label, Locale l) {
        System.out.println(label + " -> " + name(l) + " | " + l.toLanguageTag() + " | ext=" + l.hasExtensions()
            + " keys=" + l.getExtensionKeys() + " u=" + l.getExtension('u') + " x=" + l.getExtension('x')
            + " attrs=" + l.getUnicodeLocaleAttributes() + " ukeys=" + l.getUnicodeLocaleKeys()
            + " strip=" + name(l.stripExtensions()) + " sameAsStripped=" + l.equals(l.stripExtensions()));
    }

    public static void main(String[] args) throws Exception {
        String[] tags = {
            "de-DE-u-co-phonebk", "ja-JP-u-ca-japanese", "th-TH-u-nu-thai", "en-US-u-nu-thai-ca-buddhist",
            "en-u-attr2-attr1-ca-gregory", "en-a-bbb-x-a-b", "en-b-ccc-a-bbb", "zh-Hant-TW-x-java",
            "de-DE-x-lvariant-POSIX", "de-DE-x-abc-lvariant-POSIX", "EN-U-CA-JAPANESE", "en-u-ca", "en-u-ca-x",
            "x-whatever", "und-u-ca-islamic", "en-u-ca-islamic-civil", "en-u-attr-attr", "en-U-CA-x-Y",
            "ja-JP-x-lvariant-JP", "th-TH-x-lvariant-TH", "en-US-u", "en-US-u-ca-x", "en-a-b", "en-a-bbb-a-ccc",
            "en-u-ca-japanese-ca-buddhist", "en-u-ca-japanese-nu", "en-u-nu-ca-japanese", "i-klingon",
            "en-u-ca-japanese-abcdefghi", "en-US-POSIX-u-ca-gregory", "en-x-lvariant", "en-US-x-lvariant-a-b",
            "en-u-attr-ca-japanese-attr2", "EN-a-BBB-Z-YYY-x-Priv-Use", "en--u", "ar-aao-EG", "123-US",
        };
        for (String t : tags) {
            show("tag " + t, Locale.forLanguageTag(t));
        }
        for (String t : tags) {
            try {
                show("builder " + t, new Locale.Builder().setLanguageTag(t).build());
            } catch (IllformedLocaleException e) {
                System.out.println("builder " + t + " -> " + e.getMessage() + " / " + e.getErrorIndex());
            }
        }
        show("new ja_JP_JP", new Locale("ja", "JP", "JP"));
        show("new th_TH_TH", new Locale("th", "TH", "TH"));
        show("new ja_JP_jp", new Locale("ja", "JP", "jp"));
        show("new en_US_WIN", new Locale("en", "US", "WIN"));
        show("new no_NO_NY", new Locale("no", "NO", "NY"));
        show("setLocale th_TH_TH", new Locale.Builder().setLocale(new Locale("th", "TH", "TH")).build());
        System.out.println("ja_JP_JP equals tag: " + new Locale("ja", "JP", "JP").equals(Locale.forLanguageTag("ja-JP-x-lvariant-JP")));

        Locale.Builder b = new Locale.Builder();
        b.setLanguage("en").setRegion("US").setExtension('u', "ca-japanese-nu-thai").setExtension('a', "foo").setExtension('x', "priv");
        show("b1", b.build());
        b.setUnicodeLocaleKeyword("co", "phonebk").addUnicodeLocaleAttribute("zattr").addUnicodeLocaleAttribute("aattr");
        show("b2", b.build());
        b.removeUnicodeLocaleAttribute("ZATTR").setUnicodeLocaleKeyword("ca", null);
        show("b3", b.build());
        b.setExtension('u', "");
        show("b4", b.build());
        b.clearExtensions();
        show("b5", b.build());
        b.setLocale(new Locale("ja", "JP", "JP"));
        show("b6", b.build());
        b.setLanguageTag("fr-CA-u-ca-gregory-x-test");
        show("b7", b.build());
        b.clear().setExtension('U', "CA-Japanese");
        show("b8", b.build());
        b.setExtension('X', "a-lvariant-b");
        show("b9", b.build());
        b.setUnicodeLocaleKeyword("NU", "THAI");
        show("b10", b.build());
        b.setUnicodeLocaleKeyword("ca", "");
        show("b11", b.build());
        b.setExtension('u', "attr");
        show("b12", b.build());
        b.setUnicodeLocaleKeyword("ca", "japanese");
        show("b13", b.build());
        b.setExtension('u', "abc-abc-ca-x1x-ca-y1y");
        show("b14", b.build());
        b.setExtension('u', "abc_ca_x1x");
        show("b15", b.build());

        String[][] bad = {
            {"ext", "1", "x"}, {"ext", "u", "a"}, {"ext", "u", "ca-toolongvalue"}, {"ext", "#", "abc"},
            {"ext", "a", "b"}, {"ext", "x", "toolongvalue"}, {"ext", "x", "abc--d"}, {"ext", "u", "abc-ca-jap_x"},
            {"kw", "c", "x"}, {"kw", "ca", "t"}, {"kw", "ca", "ab-c"}, {"kw", "ca", "ab-cde"}, {"kw", "ca", "abc-de"},
            {"attr", "ab", ""}, {"attr", "toolongattr", ""}, {"rattr", "x", ""},
        };
        for (String[] c : bad) {
            try {
                Locale.Builder bb = new Locale.Builder();
                switch (c[0]) {
                    case "ext": bb.setExtension(c[1].charAt(0), c[2]); break;
                    case "kw": bb.setUnicodeLocaleKeyword(c[1], c[2]); break;
                    case "attr": bb.addUnicodeLocaleAttribute(c[1]); break;
                    default: bb.removeUnicodeLocaleAttribute(c[1]); break;
                }
                System.out.println(Arrays.toString(c) + " accepted: " + bb.build().toLanguageTag());
            } catch (IllformedLocaleException e) {
                System.out.println(Arrays.toString(c) + " " + e.getMessage() + " / " + e.getErrorIndex());
            }
        }
        Locale en = Locale.forLanguageTag("en");
        Object[][] queries = {{"ext", '$'}, {"type", "c"}, {"type", "abc"}, {"attrNull", null}, {"keyNull", null}};
        for (Object[] q : queries) {
            try {
                switch ((String) q[0]) {
                    case "ext": en.getExtension((Character) q[1]); break;
                    case "type": en.getUnicodeLocaleType((String) q[1]); break;
                    case "attrNull": new Locale.Builder().addUnicodeLocaleAttribute(null); break;
                    default: new Locale.Builder().setUnicodeLocaleKeyword(null, "abc"); break;
                }
                System.out.println(q[0] + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(q[0] + " " + e);
            } catch (NullPointerException e) {
                System.out.println(q[0] + " NullPointerException");
            }
        }

        Locale l = Locale.forLanguageTag("en-US-u-ca-japanese");
        System.out.println("case-blind lookups: " + l.getExtension('U') + " " + l.getUnicodeLocaleType("CA") + " "
            + l.getUnicodeLocaleType("nu") + " [" + Locale.forLanguageTag("en-u-ca").getUnicodeLocaleType("ca") + "]");
        System.out.println("equal ignoring case: " + l.equals(Locale.forLanguageTag("EN-us-U-Ca-Japanese"))
            + ", equal to plain: " + l.equals(Locale.US) + ", hash equal: "
            + (l.hashCode() == Locale.forLanguageTag("en-US-u-ca-japanese").hashCode()));
        for (Runnable r : new Runnable[] {() -> l.getUnicodeLocaleKeys().add("nu"), () -> l.getExtensionKeys().add('x'),
                                          () -> l.getUnicodeLocaleAttributes().add("abc")}) {
            try {
                r.run();
                System.out.println("changed a view");
            } catch (UnsupportedOperationException e) {
                System.out.println("view unmodifiable");
            }
        }
        Locale c = (Locale) l.clone();
        System.out.println("clone: " + c.equals(l) + " " + c.getExtension('u'));

        for (Locale s : new Locale[] {Locale.forLanguageTag("en-US-u-ca-japanese-x-foo"), new Locale("ja", "JP", "JP"),
                                      Locale.forLanguageTag("de-a-bbb-u-attr-co-phonebk")}) {
            ByteArrayOutputStream bo = new ByteArrayOutputStream();
            try (ObjectOutputStream out = new ObjectOutputStream(bo)) {
                out.writeObject(s);
            }
            Locale back = (Locale) new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray())).readObject();
            show("serial " + s.toLanguageTag(), back);
            System.out.println("  equal after round trip: " + back.equals(s));
        }
    }
}
