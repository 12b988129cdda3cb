package javax.naming;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * The syntax of a naming system's names, read from the jndi.syntax.* properties: direction
 * (left_to_right, right_to_left or flat), separator, escape, two pairs of quotes, whether case and
 * surrounding blanks matter. Parses a name into components and writes components back as a name.
 */
final class NameSyntax {
    static final int LEFT_TO_RIGHT = 0;
    static final int RIGHT_TO_LEFT = 1;
    static final int FLAT = 2;

    final int direction;
    final String separator;
    final String escape;
    final String beginQuote;
    final String endQuote;
    final String beginQuote2;
    final String endQuote2;
    final boolean ignoreCase;
    final boolean trimBlanks;

    /** The syntax of composite names: left to right, '/', '\\', double and single quotes. */
    static final NameSyntax COMPOSITE = new NameSyntax(LEFT_TO_RIGHT, "/", "\\", "\"", "\"", "'", "'", false, false);

    private NameSyntax(int direction, String separator, String escape, String beginQuote, String endQuote,
            String beginQuote2, String endQuote2, boolean ignoreCase, boolean trimBlanks) {
        this.direction = direction;
        this.separator = separator;
        this.escape = escape;
        this.beginQuote = beginQuote;
        this.endQuote = endQuote;
        this.beginQuote2 = beginQuote2;
        this.endQuote2 = endQuote2;
        this.ignoreCase = ignoreCase;
        this.trimBlanks = trimBlanks;
    }

    static NameSyntax of(Properties syntax) {
        if (syntax == null) {
            throw new NullPointerException();
        }
        String directionText = syntax.getProperty("jndi.syntax.direction", "flat");
        int direction;
        if (directionText.equals("left_to_right")) {
            direction = LEFT_TO_RIGHT;
        } else if (directionText.equals("right_to_left")) {
            direction = RIGHT_TO_LEFT;
        } else if (directionText.equals("flat")) {
            direction = FLAT;
        } else {
            throw new IllegalArgumentException(directionText + " is not a valid value for the jndi.syntax.direction property");
        }
        String separator = null;
        if (direction != FLAT) {
            separator = syntax.getProperty("jndi.syntax.separator");
            if (separator == null) {
                throw new IllegalArgumentException("jndi.syntax.separator property required for non-flat syntax");
            }
        }
        String beginQuote = syntax.getProperty("jndi.syntax.beginquote");
        String endQuote = syntax.getProperty("jndi.syntax.endquote", beginQuote);
        if (beginQuote == null) {
            beginQuote = endQuote;
        }
        String beginQuote2 = syntax.getProperty("jndi.syntax.beginquote2");
        String endQuote2 = syntax.getProperty("jndi.syntax.endquote2", beginQuote2);
        if (beginQuote2 == null) {
            beginQuote2 = endQuote2;
        }
        return new NameSyntax(direction, separator, syntax.getProperty("jndi.syntax.escape"), beginQuote, endQuote,
            beginQuote2, endQuote2, Boolean.parseBoolean(syntax.getProperty("jndi.syntax.ignorecase", "false")),
            Boolean.parseBoolean(syntax.getProperty("jndi.syntax.trimblanks", "false")));
    }

    private static boolean at(String text, int i, String token) {
        return token != null && !token.isEmpty() && text.startsWith(token, i);
    }

    /** The components of the name, in left-to-right order. */
    List<String> parse(String name) throws InvalidNameException {
        List<String> components = new ArrayList<String>();
        if (direction == FLAT) {
            if (!name.isEmpty()) {
                components.add(name);
            }
            return components;
        }
        int i = 0;
        int length = name.length();
        boolean trailingSeparator = false;
        while (i < length) {
            StringBuilder component = new StringBuilder();
            trailingSeparator = false;
            String closing = null;
            if (at(name, i, beginQuote)) {
                closing = endQuote;
                i += beginQuote.length();
            } else if (at(name, i, beginQuote2)) {
                closing = endQuote2;
                i += beginQuote2.length();
            }
            if (closing != null) {
                boolean closed = false;
                while (i < length) {
                    if (at(name, i, escape) && (at(name, i + escape.length(), closing) || at(name, i + escape.length(), escape))) {
                        i += escape.length();
                        String escaped = at(name, i, closing) ? closing : escape;
                        component.append(escaped);
                        i += escaped.length();
                    } else if (at(name, i, closing)) {
                        i += closing.length();
                        closed = true;
                        break;
                    } else {
                        component.append(name.charAt(i++));
                    }
                }
                if (!closed) {
                    throw new InvalidNameException(name + ": no close quote");
                }
                if (i < length && !at(name, i, separator)) {
                    throw new InvalidNameException(name + ": close quote appears before end of component");
                }
            } else {
                while (i < length && !at(name, i, separator)) {
                    if (at(name, i, escape)) {
                        int next = i + escape.length();
                        if (next >= length) {
                            throw new InvalidNameException(name + ": unescaped " + escape + " at end of component");
                        }
                        String meta = at(name, next, separator) ? separator : at(name, next, escape) ? escape
                            : at(name, next, beginQuote) ? beginQuote : at(name, next, beginQuote2) ? beginQuote2
                            : at(name, next, endQuote) ? endQuote : at(name, next, endQuote2) ? endQuote2 : null;
                        if (meta != null) {
                            component.append(meta);
                            i = next + meta.length();
                            continue;
                        }
                    }
                    component.append(name.charAt(i++));
                }
            }
            components.add(component.toString());
            if (i < length) {
                i += separator.length();
                trailingSeparator = true;
            }
        }
        // a separator at the end adds an empty component, unless every component so far is empty ("/", "//")
        if (trailingSeparator && !allEmpty(components)) {
            components.add("");
        }
        if (direction == RIGHT_TO_LEFT) {
            java.util.Collections.reverse(components);
        }
        return components;
    }

    private static boolean allEmpty(List<String> components) {
        for (String component : components) {
            if (!component.isEmpty()) {
                return false;
            }
        }
        return true;
    }

    /** The components written as one name, with what would be read as syntax escaped. */
    String format(List<String> components) {
        if (direction == FLAT) {
            return components.isEmpty() ? "" : components.get(0);
        }
        StringBuilder text = new StringBuilder();
        boolean allEmpty = true;
        int count = components.size();
        for (int n = 0; n < count; n++) {
            String component = components.get(direction == RIGHT_TO_LEFT ? count - 1 - n : n);
            allEmpty &= component.isEmpty();
            if (n > 0) {
                text.append(separator);
            }
            text.append(escaped(component));
        }
        if (allEmpty && count >= 1) {
            text.append(separator);
        }
        return text.toString();
    }

    /**
     * A component as written in a name: quoted when it holds the separator and the syntax has
     * quotes (with the closing quote escaped inside), else with separators and leading quotes escaped.
     */
    private String escaped(String component) {
        String open = beginQuote != null ? beginQuote : beginQuote2;
        String close = beginQuote != null ? endQuote : endQuote2;
        if (separator != null && component.contains(separator) && open != null) {
            StringBuilder quoted = new StringBuilder(open);
            for (int i = 0; i < component.length(); i++) {
                if (escape != null && (at(component, i, close) || at(component, i, escape)
                        && (i + escape.length() == component.length() || at(component, i + escape.length(), close)))) {
                    quoted.append(escape);
                }
                quoted.append(component.charAt(i));
            }
            return quoted.append(close).toString();
        }
        if (escape == null) {
            return component;
        }
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < component.length(); i++) {
            if (at(component, i, separator) || i == 0 && (at(component, i, beginQuote) || at(component, i, beginQuote2))) {
                text.append(escape);
            } else if (at(component, i, escape)) {
                int next = i + escape.length();
                if (next == component.length() || at(component, next, separator) || at(component, next, escape)
                        || at(component, next, beginQuote) || at(component, next, beginQuote2)) {
                    text.append(escape);
                }
            }
            text.append(component.charAt(i));
        }
        return text.toString();
    }

    int compare(String a, String b) {
        if (trimBlanks) {
            a = a.trim();
            b = b.trim();
        }
        return ignoreCase ? a.compareToIgnoreCase(b) : a.compareTo(b);
    }

    int hash(String component) {
        String text = trimBlanks ? component.trim() : component;
        return (ignoreCase ? text.toLowerCase(java.util.Locale.ENGLISH) : text).hashCode();
    }
}
