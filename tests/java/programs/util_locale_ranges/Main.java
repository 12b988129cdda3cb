import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.IllformedLocaleException;
import java.util.List;
import java.util.Locale;
import java.util.Map;

// Locales built part by part and from tags (with the errors of ill-formed parts), language ranges
// and priority lists, and filtering and lookup of tags and locales.
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void show(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (IllformedLocaleException e) {
            System.out.println(name + " !! IllformedLocaleException: " + e.getMessage() + " @" + e.getErrorIndex());
        } catch (NullPointerException e) {
            System.out.println(name + " !! NullPointerException");
        } catch (Exception e) {
            System.out.println(name + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String describe(Locale l) {
        return "[" + l + "] " + l.toLanguageTag();
    }

    static void builder() {
        // {setter, value}; each row starts from a builder holding language "en".
        String[][] parts = {
            {"language", "FR"}, {"language", "e1"}, {"language", "abcdefghi"}, {"language", "und"}, {"language", null},
            {"language", ""}, {"script", "latn"}, {"script", "lat"}, {"script", "La7n"}, {"region", "us"},
            {"region", "419"}, {"region", "u1"}, {"region", "USA"}, {"region", ""}, {"variant", "posix"},
            {"variant", "abcde-fghij"}, {"variant", "abcde_fghij_xy"}, {"variant", "1994"}, {"variant", "abcde__fghij"},
            {"variant", "_abcde"}, {"variant", "abcdefghi"}, {"variant", "posix-abc"}, {"variant", "abcde_"},
            {"variant", "199a"}, {"variant", "a1994"},
        };
        for (String[] p : parts) {
            show("set " + p[0] + " " + p[1], () -> {
                Locale.Builder b = new Locale.Builder().setLanguage("en");
                switch (p[0]) {
                    case "language": b.setLanguage(p[1]); break;
                    case "script": b.setScript(p[1]); break;
                    case "region": b.setRegion(p[1]); break;
                    default: b.setVariant(p[1]); break;
                }
                return describe(b.build());
            });
        }
        String[] tags = {
            "en-Latn-US-posix", "EN-latn-us", "en-US-x-lvariant-POSIX", "de-1996-x-lvariant-abc", "de-1996-1996",
            "zh-yue-HK", "i-klingon", "no-bok", "und", "en--US", "en-US-", "-en", "e-US", "en_US", "en-a",
            "en-US-abcdefghi", "en-x", "en-x-abcdefghi", "en-US-x-lvariant-a_b", "zh-yue-xyz-abc-def-HK",
            "en-Latn-Latn", "en-a-b", "en-a-bb-ccccccccc", "sr-Cyrl-RS",
        };
        for (String t : tags) {
            show("tag " + t, () -> describe(new Locale.Builder().setLanguageTag(t).build()));
        }
        // A failed call leaves the builder as it was.
        show("kept", () -> {
            Locale.Builder b = new Locale.Builder().setLanguageTag("fr-CA");
            try {
                b.setLanguageTag("fr-CA-");
            } catch (IllformedLocaleException e) {
                System.out.println("  failed: " + e.getMessage());
            }
            try {
                b.setRegion("CAN");
            } catch (IllformedLocaleException e) {
                System.out.println("  failed: " + e.getMessage());
            }
            return describe(b.build());
        });
        Locale[] locales = {new Locale("en", "US", "POSIX"), new Locale("en", "US", "A_B"), new Locale("e1", "US"),
                            new Locale("en", "USA"), new Locale("de", "CH", "1996_fonipa"), Locale.ROOT};
        for (Locale l : locales) {
            show("locale " + l, () -> describe(new Locale.Builder().setLocale(l).build()));
        }
        show("locale null", () -> new Locale.Builder().setLocale(null));
        show("clear", () -> describe(new Locale.Builder().setLanguage("fr").setRegion("FR").setVariant("abcde").clear().build()));
        show("same", () -> new Locale.Builder().setLanguage("de").setRegion("CH").build().equals(new Locale("de", "CH")));

        Object[][] exceptions = {
            {new IllformedLocaleException(), null}, {new IllformedLocaleException("m"), null},
            {new IllformedLocaleException("m", 3), null}, {new IllformedLocaleException("m", -1), null},
            {new IllformedLocaleException(null, 0), null},
        };
        for (Object[] row : exceptions) {
            IllformedLocaleException e = (IllformedLocaleException) row[0];
            System.out.println("exception " + e.getMessage() + " " + e.getErrorIndex());
        }
    }

    static String ranges(List<Locale.LanguageRange> list) {
        StringBuilder b = new StringBuilder();
        for (Locale.LanguageRange r : list) {
            b.append(r.getRange()).append(';').append(r.getWeight()).append(' ');
        }
        return b.toString().trim();
    }

    static void languageRanges() {
        String[] lists = {
            "en-US;q=0.8, ja, *;q=0.1", "EN-us", "*", "en-*", "en;q=1", "en;q=0", "en;q=1.1", "en;q=-1", "en;q=.5",
            "en;q=0.50000", "", "  ,  ", "en,,fr", "en-", "en--us", "de-*-DE", "i-klingon", "iw", "ja;q=0.3,en;q=0.3,fr",
            "1en", "en-123456789", "en ; q=0.5", "en;Q=0.5", "en;q=", "en;q=abc", "zh-hant,zh-hk", "x-abc", "no-bok",
            "en-US;q=0.8,en-US;q=0.5", "yue", "en;x=1", "*-*",
        };
        for (String s : lists) {
            show("parse '" + s + "'", () -> ranges(Locale.LanguageRange.parse(s)));
        }
        show("range", () -> {
            Locale.LanguageRange r = new Locale.LanguageRange("EN-us");
            return r.getRange() + " " + r.getWeight() + " " + Locale.LanguageRange.MAX_WEIGHT + " " + Locale.LanguageRange.MIN_WEIGHT;
        });
        show("range weight 2", () -> new Locale.LanguageRange("en", 2.0));
        show("range weight -0.1", () -> new Locale.LanguageRange("en", -0.1));
        show("range e_n", () -> new Locale.LanguageRange("e_n"));
        show("range null", () -> new Locale.LanguageRange(null));
        show("range equality", () -> {
            Locale.LanguageRange a = new Locale.LanguageRange("en", 0.5);
            Locale.LanguageRange b = new Locale.LanguageRange("EN", 0.5);
            return a.equals(b) + " " + (a.hashCode() == b.hashCode()) + " " + a.hashCode() + " "
                + a.equals(new Locale.LanguageRange("en", 0.6)) + " " + new Locale.LanguageRange("de-*-ch").hashCode();
        });
        Map<String, List<String>> map = new HashMap<>();
        map.put("ja", Arrays.asList("ja", "ja-Hira"));
        map.put("de", new ArrayList<String>());
        map.put("en-us", Arrays.asList("en-GB"));
        show("parse with map", () -> ranges(Locale.LanguageRange.parse("ja-JP;q=0.9, de, en-US, fr", map)));
        show("map equivalents", () -> ranges(Locale.LanguageRange.mapEquivalents(
            Locale.LanguageRange.parse("ja-JP;q=0.9, de-CH, en-US-x-a, fr"), map)));
        show("empty map", () -> ranges(Locale.LanguageRange.mapEquivalents(
            Locale.LanguageRange.parse("ja-JP;q=0.9, de"), new HashMap<String, List<String>>())));
    }

    static void matching() {
        List<String> tags = Arrays.asList("en-US", "en", "en-GB", "de-DE", "de-Latn-DE", "de-DE-1996", "fr",
                                          "ja-JP", "EN-us", "zh-Hant-TW", "x-priv", "de-x-DE");
        List<Locale> locales = new ArrayList<>();
        for (String s : Arrays.asList("en-US", "en", "en-GB", "de-DE", "de-Latn-DE", "de-DE-1996", "fr", "ja-JP", "zh-Hant-TW")) {
            locales.add(Locale.forLanguageTag(s));
        }
        String[] lists = {
            "en", "en-US", "*", "de-DE", "de-*-DE", "*-DE", "en;q=0, en-US", "ja, en;q=0.5", "zh-TW", "de-*",
            "de-*-DE;q=0.5,en", "fr;q=0.5, en-US;q=1", "en-GB-oed", "de-DE-1996-x-a-b", "de-x", "en;q=0,en-US-x-y",
        };
        for (String r : lists) {
            List<Locale.LanguageRange> list = Locale.LanguageRange.parse(r);
            for (Locale.FilteringMode mode : Locale.FilteringMode.values()) {
                show("filterTags " + r + " " + mode, () -> Locale.filterTags(list, tags, mode));
            }
            show("filterTags " + r, () -> Locale.filterTags(list, tags));
            show("filter " + r, () -> Locale.filter(list, locales));
            show("filter " + r + " MAP", () -> Locale.filter(list, locales, Locale.FilteringMode.MAP_EXTENDED_RANGES));
            show("lookupTag " + r, () -> Locale.lookupTag(list, tags));
            show("lookup " + r, () -> Locale.lookup(list, locales));
        }
        show("lookupTag truncation", () -> Locale.lookupTag(Locale.LanguageRange.parse("zh-Hant-CN-x-private1-private2"),
                                                            Arrays.asList("zh", "zh-Hant", "zh-hant-cn-x-private1")));
        show("lookupTag singleton", () -> Locale.lookupTag(Locale.LanguageRange.parse("zh-Hant-CN-x-private1"),
                                                           Arrays.asList("zh-hant-cn-x", "zh", "zh-Hant")));
        show("lookupTag region", () -> Locale.lookupTag(Locale.LanguageRange.parse("de-ch-1996"), Arrays.asList("de", "de-CH")));
        show("modes", () -> Arrays.toString(Locale.FilteringMode.values()) + " "
             + Locale.FilteringMode.valueOf("MAP_EXTENDED_RANGES").ordinal());
    }

    public static void main(String[] args) {
        builder();
        languageRanges();
        matching();
    }
}
