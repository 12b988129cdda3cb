package java.beans;

import java.util.Enumeration;
import java.util.Hashtable;
import java.util.Map;

/** What every descriptor of a bean's features has: names, flags and named attribute values. */
public class FeatureDescriptor {
    private static final String TRANSIENT = "transient";

    private String name;
    private String displayName;
    private String shortDescription;
    private boolean expert;
    private boolean hidden;
    private boolean preferred;
    private Hashtable<String, Object> table;
    // the class the descriptor's methods were found in
    private Class<?> class0;

    public FeatureDescriptor() {
    }

    /** A merge of two descriptors of one feature: y's texts where it has them, the flags of either. */
    FeatureDescriptor(FeatureDescriptor x, FeatureDescriptor y) {
        expert = x.expert | y.expert;
        hidden = x.hidden | y.hidden;
        preferred = x.preferred | y.preferred;
        name = y.name;
        shortDescription = y.shortDescription != null ? y.shortDescription : x.shortDescription;
        displayName = y.displayName != null ? y.displayName : x.displayName;
        class0 = y.class0 != null ? y.class0 : x.class0;
        addTable(x.table);
        addTable(y.table);
    }

    /** A copy. */
    FeatureDescriptor(FeatureDescriptor old) {
        expert = old.expert;
        hidden = old.hidden;
        preferred = old.preferred;
        name = old.name;
        shortDescription = old.shortDescription;
        displayName = old.displayName;
        class0 = old.class0;
        addTable(old.table);
    }

    private void addTable(Hashtable<String, Object> other) {
        if (other != null && !other.isEmpty()) {
            getTable().putAll(other);
        }
    }

    private Hashtable<String, Object> getTable() {
        if (table == null) {
            table = new Hashtable<>();
        }
        return table;
    }

    public String getName() {
        return name;
    }

    public void setName(String name) {
        this.name = name;
    }

    public String getDisplayName() {
        return displayName == null ? getName() : displayName;
    }

    public void setDisplayName(String displayName) {
        this.displayName = displayName;
    }

    public boolean isExpert() {
        return expert;
    }

    public void setExpert(boolean expert) {
        this.expert = expert;
    }

    public boolean isHidden() {
        return hidden;
    }

    public void setHidden(boolean hidden) {
        this.hidden = hidden;
    }

    public boolean isPreferred() {
        return preferred;
    }

    public void setPreferred(boolean preferred) {
        this.preferred = preferred;
    }

    public String getShortDescription() {
        return shortDescription == null ? getDisplayName() : shortDescription;
    }

    public void setShortDescription(String text) {
        shortDescription = text;
    }

    public void setValue(String attributeName, Object value) {
        getTable().put(attributeName, value);
    }

    public Object getValue(String attributeName) {
        return table == null ? null : table.get(attributeName);
    }

    public Enumeration<String> attributeNames() {
        return getTable().keys();
    }

    Class<?> getClass0() {
        return class0;
    }

    void setClass0(Class<?> cls) {
        class0 = cls;
    }

    /** Records a method's {@link Transient} mark unless the attribute is already set. */
    void setTransient(Transient mark) {
        if (mark != null && getValue(TRANSIENT) == null) {
            setValue(TRANSIENT, mark.value());
        }
    }

    @Override
    public String toString() {
        StringBuilder sb = new StringBuilder(getClass().getName());
        sb.append("[name=").append(name);
        appendTo(sb, "displayName", displayName);
        appendTo(sb, "shortDescription", shortDescription);
        appendTo(sb, "preferred", preferred);
        appendTo(sb, "hidden", hidden);
        appendTo(sb, "expert", expert);
        if (table != null && !table.isEmpty()) {
            sb.append("; values={");
            for (Map.Entry<String, Object> e : table.entrySet()) {
                sb.append(e.getKey()).append("=").append(e.getValue()).append("; ");
            }
            sb.setLength(sb.length() - 2);
            sb.append("}");
        }
        appendTo(sb);
        return sb.append("]").toString();
    }

    /** Adds a subclass's own fields to {@link #toString}. */
    void appendTo(StringBuilder sb) {
    }

    static void appendTo(StringBuilder sb, String name, Object value) {
        if (value != null) {
            sb.append("; ").append(name).append("=").append(value);
        }
    }

    static void appendTo(StringBuilder sb, String name, boolean value) {
        if (value) {
            sb.append("; ").append(name);
        }
    }
}
