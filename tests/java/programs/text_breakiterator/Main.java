import java.text.BreakIterator;
import java.text.CharacterIterator;
import java.text.StringCharacterIterator;
import java.util.Locale;

/** The boundaries of BreakIterator's four kinds over a table of texts, walked every way. */
public class Main {
    static final String[] TEXTS = {
        "",
        "Hello, world! How are you?  I'm fine.",
        "The U.S.A. is big. Mr. Smith arrived at 3 p.m. today. He said \"Stop!\" Then he left.",
        "Is it? yes it is... (Really!) Okay.\nNew line here.\r\nAnother one",
        "Prices: $1,234.56 and 3.14159 or 1.000,5; 42% of 7-8 items (e.g. no. 9).",
        "can't won't rock'n'roll o'clock 'quoted' end.",
        "e-mail well-known -- dash \u2014 em\u2013en co-op.",
        "Cafe\u0301 na\u0308ive A\u030a\u0323 x\u20dd e\u0301\u0302.",
        "\ud835\udc00\ud835\udc01 \ud83d\ude00\ud83d\ude01 a\ud83d\ude02b \ud801\udc00x",
        "\u65e5\u672c\u8a9e\u306e\u6587\u7ae0\u3002\u30ab\u30bf\u30ab\u30ca\u3068\u3072\u3089\u304c\u306a\u3001\u6f22\u5b57\uff01",
        "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22 \u0e07\u0e48\u0e32\u0e22",
        "\ud55c\uad6d\uc5b4 \u1112\u1161\u11ab\u1100\u116e\u11a8 \u1100\u1161",
        "line one\r\nline two\n\nline\rfour\u2028five\u2029six",
        "tab\there\u00a0nbsp  two  spaces\t  \t\tx \u000b y\u000cz\u0085",
        "A sentence. another lowercase. 'Quoted.' Next! ...and \"so?\" On.",
        "It costs 5. 3 more. End. \"Quote\" here. Hi.There is. x a. (b) c. a. ) B. a. -b a. \u05d0 a. $b. Wait!Now ok?yes",
        "One.  Two a.) B Dr. who? The 2nd. 5th. ok \u3002a\u3002B x\uff01y\uff1fz A. b. C. a.\u2029b\u2029\u2029c x!\n\ny Mr. \u00c9lan",
        "word123 123word 12:30 v2.0 a.b.c x_y",
        "a-1 1-a a--b a'b' 'a a.b. a..b 1.2.3 1..2 1,2, ,1 $a $$1 1$ 1%% %1 #a a# @b a@b",
        "x -1 -a (-5) $-3 a/b a\\b 1.5x 1.5.x 1,-2 x .5 -.5 x.5 a!b a?b a;b a,b a%b a)b a(b a\"b\" a'b",
        "x\u00a0\u00a0y \u2007z a\u2011b a\u2014b a \u2014 b a\u200bb a\u00adb a\u0301-b a\u2019b a\u2010b a:b a\u00b7b",
        "\u65e5\u672cabc\u65e5 abc\u30ab 1\u65e5 \u30fc\u30ab\u30fc \u3042\u30fc \u3042\u3002\u3000\u3042 \u300c\u3042\u300d\u3042",
        "\u0915\u093e\u0916 x\u0301\u0301 \u0301a  \u0e01\u0e32 abc\u0e01 \uac00\u11a8 \u1100\uac00",
        "(parens) [brackets] {braces} \u00abguillemets\u00bb \u201ccurly\u201d",
        "\u0645\u0631\u062d\u0628\u0627 \u05e9\u05dc\u05d5\u05dd \u0410\u0411\u0412 \u03b1\u03b2\u03b3.",
    };

    static String show(String s) {
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c >= 0x20 && c < 0x7f) {
                b.append(c);
            } else {
                b.append(String.format("\\u%04x", (int) c));
            }
        }
        return b.toString();
    }

    /**
     * Whether offset falls between the halves of a surrogate pair in a word walk: there the
     * installed JDK answers following from the low half as if it were a character of its own.
     */
    static boolean insidePair(String kind, String text, int offset) {
        return kind.equals("word") && offset > 0 && Character.isLowSurrogate(text.charAt(offset))
                && Character.isHighSurrogate(text.charAt(offset - 1));
    }

    static void walk(String kind, BreakIterator it, String text) {
        it.setText(text);
        StringBuilder b = new StringBuilder(kind + " [" + show(text) + "]\n  forward:");
        int start = it.first();
        for (int end = it.next(); end != BreakIterator.DONE; start = end, end = it.next()) {
            b.append(" |").append(show(text.substring(start, end)));
        }
        b.append("| current ").append(it.current()).append("\n  backward:");
        int end = it.last();
        for (int s = it.previous(); s != BreakIterator.DONE; end = s, s = it.previous()) {
            b.append(' ').append(s);
        }
        b.append(" current ").append(it.current()).append("\n  following:");
        for (int i = 0; i < text.length(); i++) {
            b.append(' ').append(insidePair(kind, text, i) ? "-" : String.valueOf(it.following(i)));
        }
        b.append("\n  preceding:");
        for (int i = 1; i <= text.length(); i++) {
            b.append(' ').append(it.preceding(i));
        }
        b.append("\n  isBoundary:");
        for (int i = 0; i <= text.length(); i++) {
            b.append(i > 0 && insidePair(kind, text, i - 1) ? '-' : it.isBoundary(i) ? '1' : '0');
        }
        System.out.println(b);
    }

    static void api() {
        BreakIterator w = BreakIterator.getWordInstance(Locale.US);
        String text = "one two three four";
        w.setText(text);
        System.out.println("initial current " + w.current() + " first " + w.first() + " next(3) " + w.next(3)
                + " next(-2) " + w.next(-2) + " next(0) " + w.next(0) + " next(10) " + w.next(10) + " current " + w.current());
        System.out.println("last " + w.last() + " next " + w.next() + " current " + w.current() + " first " + w.first()
                + " previous " + w.previous() + " current " + w.current());
        for (int bad : new int[] {-1, text.length() + 1}) {
            try {
                w.following(bad);
                System.out.println("following(" + bad + ") accepted");
            } catch (IllegalArgumentException e) {
                System.out.println("following(" + bad + "): IllegalArgumentException");
            }
            try {
                w.preceding(bad);
                System.out.println("preceding(" + bad + ") accepted");
            } catch (IllegalArgumentException e) {
                System.out.println("preceding(" + bad + "): IllegalArgumentException");
            }
            try {
                w.isBoundary(bad);
                System.out.println("isBoundary(" + bad + ") accepted");
            } catch (IllegalArgumentException e) {
                System.out.println("isBoundary(" + bad + "): IllegalArgumentException");
            }
        }
        System.out.println("following(end) " + w.following(text.length()) + " current " + w.current()
                + " preceding(0) " + w.preceding(0) + " current " + w.current());
        // A CharacterIterator over a part of a text: offsets are those of the whole text.
        StringCharacterIterator ci = new StringCharacterIterator("xx alpha beta yy", 3, 13, 5);
        w.setText(ci);
        StringBuilder b = new StringBuilder("range:");
        for (int p = w.first(); p != BreakIterator.DONE; p = w.next()) {
            b.append(' ').append(p);
        }
        System.out.println(b + " following(4) " + w.following(4) + " preceding(13) " + w.preceding(13)
                + " isBoundary(3) " + w.isBoundary(3) + " isBoundary(8) " + w.isBoundary(8));
        CharacterIterator got = w.getText();
        System.out.println("getText " + got.getBeginIndex() + ".." + got.getEndIndex());
        BreakIterator copy = (BreakIterator) w.clone();
        copy.setText("other text");
        System.out.println("clone independent: " + w.last() + " " + copy.last());
        BreakIterator fresh = BreakIterator.getSentenceInstance();
        System.out.println("no text: first " + fresh.first() + " next " + fresh.next() + " text end "
                + fresh.getText().getEndIndex());
        Locale[] locales = BreakIterator.getAvailableLocales();
        boolean us = false;
        for (Locale l : locales) {
            us |= l.equals(Locale.US);
        }
        System.out.println("available has US: " + us);
    }

    public static void main(String[] args) {
        String[] names = {"character", "word", "line", "sentence"};
        for (String text : TEXTS) {
            // Fresh iterators for each text: the installed JDK's sentence iterator, given a new
            // text after following and preceding calls, walks it backward wrongly.
            BreakIterator[] kinds = {
                BreakIterator.getCharacterInstance(), BreakIterator.getWordInstance(),
                BreakIterator.getLineInstance(), BreakIterator.getSentenceInstance(Locale.UK),
            };
            for (int k = 0; k < kinds.length; k++) {
                walk(names[k], kinds[k], text);
            }
        }
        api();
    }
}
