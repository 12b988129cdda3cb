package java.text;

public class FieldPosition {
    int field;
    int beginIndex;
    int endIndex;
    private final Format.Field attribute;

    public FieldPosition(int field) {
        this(null, field);
    }

    public FieldPosition(Format.Field attribute) {
        this(attribute, -1);
    }

    public FieldPosition(Format.Field attribute, int fieldID) {
        this.attribute = attribute;
        this.field = fieldID;
    }

    public Format.Field getFieldAttribute() {
        return attribute;
    }

    public int getField() {
        return field;
    }

    public int getBeginIndex() {
        return beginIndex;
    }

    public int getEndIndex() {
        return endIndex;
    }

    public void setBeginIndex(int bi) {
        beginIndex = bi;
    }

    public void setEndIndex(int ei) {
        endIndex = ei;
    }

    // Whether a formatter that writes the given field (by attribute or by number) reports it here.
    boolean matches(Format.Field f, int fieldId) {
        return attribute != null ? attribute.equals(f) : fieldId == field;
    }

    // Records the span of a field once: the first occurrence is the one reported.
    void record(Format.Field f, int fieldId, int begin, int end) {
        if (matches(f, fieldId) && beginIndex == 0 && endIndex == 0) {
            beginIndex = begin;
            endIndex = end;
        }
    }

    @Override
    public boolean equals(Object obj) {
        if (!(obj instanceof FieldPosition)) {
            return false;
        }
        FieldPosition o = (FieldPosition) obj;
        return beginIndex == o.beginIndex && endIndex == o.endIndex && field == o.field
            && (attribute == null ? o.attribute == null : attribute.equals(o.attribute));
    }

    @Override
    public int hashCode() {
        return (field << 24) | (beginIndex << 16) | endIndex;
    }

    @Override
    public String toString() {
        return getClass().getName() + "[field=" + field + ",attribute=" + attribute + ",beginIndex=" + beginIndex
            + ",endIndex=" + endIndex + ']';
    }
}
