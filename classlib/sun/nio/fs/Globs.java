package sun.nio.fs;

import java.util.regex.PatternSyntaxException;

/** Glob patterns as regular expressions over a path's text, with '/' as the name separator. */
final class Globs {
    private static final String REGEX_META = ".^$+{[]|()";
    private static final String GLOB_META = "\\*?[{";

    private Globs() {
    }

    private static boolean isRegexMeta(char c) {
        return REGEX_META.indexOf(c) >= 0;
    }

    private static boolean isGlobMeta(char c) {
        return GLOB_META.indexOf(c) >= 0;
    }

    static String toRegex(String glob) {
        StringBuilder regex = new StringBuilder("^");
        boolean inGroup = false;
        int i = 0;
        int n = glob.length();
        while (i < n) {
            char c = glob.charAt(i++);
            switch (c) {
                case '\\':
                    if (i == n) {
                        throw new PatternSyntaxException("No character to escape", glob, i - 1);
                    }
                    char next = glob.charAt(i++);
                    if (isGlobMeta(next) || isRegexMeta(next)) {
                        regex.append('\\');
                    }
                    regex.append(next);
                    break;
                case '/':
                    regex.append(c);
                    break;
                case '[':
                    i = bracket(glob, i, regex);
                    break;
                case '{':
                    if (inGroup) {
                        throw new PatternSyntaxException("Cannot nest groups", glob, i - 1);
                    }
                    regex.append("(?:(?:");
                    inGroup = true;
                    break;
                case '}':
                    if (inGroup) {
                        regex.append("))");
                        inGroup = false;
                    } else {
                        regex.append('}');
                    }
                    break;
                case ',':
                    regex.append(inGroup ? ")|(?:" : ",");
                    break;
                case '*':
                    if (i < n && glob.charAt(i) == '*') {
                        regex.append(".*");
                        i++;
                    } else {
                        regex.append("[^/]*");
                    }
                    break;
                case '?':
                    regex.append("[^/]");
                    break;
                default:
                    if (isRegexMeta(c)) {
                        regex.append('\\');
                    }
                    regex.append(c);
            }
        }
        if (inGroup) {
            throw new PatternSyntaxException("Missing '}", glob, i - 1);
        }
        return regex.append('$').toString();
    }

    /**
     * A bracket expression starting after '['; returns the index after its ']'. The class is
     * intersected with [^/], so that neither it nor its negation matches the separator, and an
     * empty class ("[]]", "[!]]") is refused by the regular expression as it would be in a glob.
     */
    private static int bracket(String glob, int i, StringBuilder regex) {
        int n = glob.length();
        regex.append("[[^/]&&[");
        if (i < n && glob.charAt(i) == '^') {
            regex.append("\\^");
            i++;
        } else {
            if (i < n && glob.charAt(i) == '!') {
                regex.append('^');
                i++;
            }
            if (i < n && glob.charAt(i) == '-') {
                regex.append('-');
                i++;
            }
        }
        boolean hasRangeStart = false;
        char last = 0;
        while (i < n) {
            char c = glob.charAt(i++);
            if (c == ']') {
                regex.append("]]");
                return i;
            }
            if (c == '/') {
                throw new PatternSyntaxException("Explicit 'name separator' in class", glob, i - 1);
            }
            if (c == '\\' || c == '[' || (c == '&' && i < n && glob.charAt(i) == '&')) {
                regex.append('\\');
            }
            regex.append(c);
            if (c == '-') {
                if (!hasRangeStart) {
                    throw new PatternSyntaxException("Invalid range", glob, i - 1);
                }
                if (i == n) {
                    i++;   // the missing ']' is reported past the dash
                    break;
                }
                c = glob.charAt(i);
                if (c == ']') {
                    continue;   // a dash before the closing ']' stands for itself
                }
                i++;
                if (c < last) {
                    throw new PatternSyntaxException("Invalid range", glob, i - 3);
                }
                regex.append(c);
                hasRangeStart = false;
            } else {
                hasRangeStart = true;
                last = c;
            }
        }
        throw new PatternSyntaxException("Missing ']", glob, i - 1);
    }
}
