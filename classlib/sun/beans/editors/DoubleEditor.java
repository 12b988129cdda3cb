package sun.beans.editors;

/** The editor of double and Double values. */
public class DoubleEditor extends NumberEditor {
    @Override
    Object parse(String text) {
        return Double.valueOf(text);
    }
}
