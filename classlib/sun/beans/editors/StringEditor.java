package sun.beans.editors;

import java.beans.PropertyEditorSupport;

/** The editor of String values; the Java source is a string literal with escapes. */
public class StringEditor extends PropertyEditorSupport {
    @Override
    public String getJavaInitializationString() {
        Object value = getValue();
        if (value == null) {
            return "null";
        }
        String str = value.toString();
        StringBuilder sb = new StringBuilder(str.length() + 2);
        sb.append('"');
        for (int i = 0; i < str.length(); i++) {
            char ch = str.charAt(i);
            int escape = "\b\t\n\f\r\"\\".indexOf(ch);
            if (escape >= 0) {
                sb.append('\\').append("btnfr\"\\".charAt(escape));
            } else if (ch < ' ' || ch > '~') {
                String hex = Integer.toHexString(ch);
                sb.append("\\u");
                for (int n = hex.length(); n < 4; n++) {
                    sb.append('0');
                }
                sb.append(hex);
            } else {
                sb.append(ch);
            }
        }
        return sb.append('"').toString();
    }

    @Override
    public void setAsText(String text) {
        setValue(text);
    }
}
