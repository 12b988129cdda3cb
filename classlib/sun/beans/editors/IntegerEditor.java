package sun.beans.editors;

/** The editor of int and Integer values. */
public class IntegerEditor extends NumberEditor {
    @Override
    Object parse(String text) {
        return Integer.decode(text);
    }
}
