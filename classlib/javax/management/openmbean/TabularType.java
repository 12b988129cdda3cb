package javax.management.openmbean;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The open type of tabular data: rows of one composite type, indexed by some of its items. */
public class TabularType extends OpenType<TabularData> {
    static final long serialVersionUID = 6554071860220659261L;

    private final CompositeType rowType;
    private final List<String> indexNames;

    public TabularType(String typeName, String description, CompositeType rowType, String[] indexNames)
            throws OpenDataException {
        super(TabularData.class.getName(), typeName, description, true);
        if (rowType == null) {
            throw new IllegalArgumentException("Argument rowType cannot be null.");
        }
        if (indexNames == null || indexNames.length == 0) {
            throw new IllegalArgumentException("Argument indexNames[] cannot be null or empty.");
        }
        for (int i = 0; i < indexNames.length; i++) {
            if (indexNames[i] == null || indexNames[i].trim().isEmpty()) {
                throw new IllegalArgumentException("Argument's element indexNames[" + i + "] cannot be null or empty.");
            }
            if (!rowType.containsKey(indexNames[i])) {
                throw new OpenDataException("Argument's element value indexNames[" + i + "]=\"" + indexNames[i]
                    + "\" is not a valid item name for rowType.");
            }
        }
        this.rowType = rowType;
        this.indexNames = Collections.unmodifiableList(Arrays.asList(indexNames.clone()));
    }

    public CompositeType getRowType() {
        return rowType;
    }

    public List<String> getIndexNames() {
        return indexNames;
    }

    public boolean isValue(Object obj) {
        return obj instanceof TabularData && isAssignableFrom(((TabularData) obj).getTabularType());
    }

    boolean isAssignableFrom(OpenType<?> other) {
        if (!(other instanceof TabularType)) {
            return false;
        }
        TabularType tabular = (TabularType) other;
        return getTypeName().equals(tabular.getTypeName()) && indexNames.equals(tabular.indexNames)
            && rowType.isAssignableFrom(tabular.rowType);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof TabularType)) {
            return false;
        }
        TabularType other = (TabularType) obj;
        return getTypeName().equals(other.getTypeName()) && rowType.equals(other.rowType)
            && indexNames.equals(other.indexNames);
    }

    public int hashCode() {
        int hash = getTypeName().hashCode() + rowType.hashCode();
        for (String name : indexNames) {
            hash += name.hashCode();
        }
        return hash;
    }

    public String toString() {
        StringBuilder text = new StringBuilder(getClass().getName()).append("(name=").append(getTypeName())
            .append(",rowType=").append(rowType).append(",indexNames=(");
        for (int i = 0; i < indexNames.size(); i++) {
            text.append(i == 0 ? "" : ",").append(indexNames.get(i));
        }
        return text.append("))").toString();
    }
}
