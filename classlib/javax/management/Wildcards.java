package javax.management;

/** Matching of texts against patterns where '*' stands for any run of characters and '?' for one. */
final class Wildcards {
    private Wildcards() {
    }

    static boolean matches(String pattern, String text) {
        int p = 0;
        int t = 0;
        int starAt = -1;   // the pattern's index after the last '*'
        int starText = 0;  // where the text was when it was met
        while (t < text.length()) {
            if (p < pattern.length() && (pattern.charAt(p) == '?' || pattern.charAt(p) == text.charAt(t))) {
                p++;
                t++;
            } else if (p < pattern.length() && pattern.charAt(p) == '*') {
                starAt = ++p;
                starText = t;
            } else if (starAt >= 0) {
                p = starAt;
                t = ++starText;
            } else {
                return false;
            }
        }
        while (p < pattern.length() && pattern.charAt(p) == '*') {
            p++;
        }
        return p == pattern.length();
    }
}
