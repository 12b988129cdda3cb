package sun.security.util;

/**
 * Action lists of permissions: words separated by commas, in any case, with blanks around them; a
 * single leading comma is allowed. Bit i of a mask stands for words[i].
 */
public final class ActionList {
    private ActionList() {
    }

    /** The mask of the words in the list; 0 for null or blanks. An unknown word: IllegalArgumentException. */
    public static int parse(String actions, String[] words) {
        if (actions == null) {
            return 0;
        }
        int mask = 0;
        String[] parts = actions.split(",", -1);
        for (int p = 0; p < parts.length; p++) {
            String word = trim(parts[p]);
            if (word.isEmpty()) {
                if (p == 0 && parts.length > 1 || parts.length == 1) {
                    continue;
                }
                throw new IllegalArgumentException("invalid permission: " + actions);
            }
            int bit = -1;
            for (int i = 0; i < words.length; i++) {
                if (words[i].equalsIgnoreCase(word)) {
                    bit = i;
                    break;
                }
            }
            if (bit < 0) {
                throw new IllegalArgumentException("invalid permission: " + actions);
            }
            mask |= 1 << bit;
        }
        return mask;
    }

    /** The words of the mask, in the order of words, separated by commas. */
    public static String format(int mask, String[] words) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < words.length; i++) {
            if ((mask & (1 << i)) != 0) {
                if (sb.length() > 0) {
                    sb.append(',');
                }
                sb.append(words[i]);
            }
        }
        return sb.toString();
    }

    private static String trim(String s) {
        int b = 0;
        int e = s.length();
        while (b < e && isBlank(s.charAt(b))) {
            b++;
        }
        while (e > b && isBlank(s.charAt(e - 1))) {
            e--;
        }
        return s.substring(b, e);
    }

    private static boolean isBlank(char c) {
        return c == ' ' || c == '\r' || c == '\n' || c == '\f' || c == '\t';
    }
}
