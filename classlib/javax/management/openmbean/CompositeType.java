package javax.management.openmbean;

import java.util.Collections;
import java.util.Set;
import java.util.TreeMap;

/** The open type of composite data: named items, each with a description and an open type, kept by name. */
public class CompositeType extends OpenType<CompositeData> {
    static final long serialVersionUID = -5366242454346948798L;

    private final TreeMap<String, String> descriptions = new TreeMap<String, String>();
    private final TreeMap<String, OpenType<?>> types = new TreeMap<String, OpenType<?>>();

    public CompositeType(String typeName, String description, String[] itemNames, String[] itemDescriptions,
            OpenType<?>[] itemTypes) throws OpenDataException {
        super(CompositeData.class.getName(), typeName, description, true);
        if (itemNames == null || itemNames.length == 0) {
            throw new IllegalArgumentException("Argument itemNames[] cannot be null or empty");
        }
        if (itemDescriptions == null || itemDescriptions.length == 0) {
            throw new IllegalArgumentException("Argument itemDescriptions[] cannot be null or empty");
        }
        if (itemTypes == null || itemTypes.length == 0) {
            throw new IllegalArgumentException("Argument itemTypes[] cannot be null or empty");
        }
        if (itemNames.length != itemDescriptions.length || itemNames.length != itemTypes.length) {
            throw new IllegalArgumentException("Array arguments itemNames[], itemDescriptions[] and itemTypes[] should be of same length (got "
                + itemNames.length + ", " + itemDescriptions.length + " and " + itemTypes.length + ").");
        }
        for (int i = 0; i < itemNames.length; i++) {
            String name = itemNames[i] == null ? null : itemNames[i].trim();
            if (name == null || name.isEmpty()) {
                throw new IllegalArgumentException("Argument's element itemNames[" + i + "] cannot be null or empty.");
            }
            if (itemDescriptions[i] == null || itemDescriptions[i].trim().isEmpty()) {
                throw new IllegalArgumentException("Argument's element itemDescriptions[" + i + "] cannot be null or empty.");
            }
            if (itemTypes[i] == null) {
                throw new IllegalArgumentException("Argument's element itemTypes[" + i + "] cannot be null.");
            }
            if (types.containsKey(name)) {
                throw new OpenDataException("Argument's element itemNames[" + i + "]=\"" + itemNames[i]
                    + "\" duplicates a previous item names.");
            }
            descriptions.put(name, itemDescriptions[i]);
            types.put(name, itemTypes[i]);
        }
    }

    public boolean containsKey(String itemName) {
        return itemName != null && types.containsKey(itemName);
    }

    public String getDescription(String itemName) {
        return itemName == null ? null : descriptions.get(itemName);
    }

    public OpenType<?> getType(String itemName) {
        return itemName == null ? null : types.get(itemName);
    }

    public Set<String> keySet() {
        return Collections.unmodifiableSet(types.keySet());
    }

    public boolean isValue(Object obj) {
        return obj instanceof CompositeData && isAssignableFrom(((CompositeData) obj).getCompositeType());
    }

    /** Same name and items, where each of the other's item types fits this one's. */
    boolean isAssignableFrom(OpenType<?> other) {
        if (!(other instanceof CompositeType)) {
            return false;
        }
        CompositeType composite = (CompositeType) other;
        if (!getTypeName().equals(composite.getTypeName()) || !types.keySet().equals(composite.types.keySet())) {
            return false;
        }
        for (String name : types.keySet()) {
            if (!types.get(name).isAssignableFrom(composite.types.get(name))) {
                return false;
            }
        }
        return true;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof CompositeType)) {
            return false;
        }
        CompositeType other = (CompositeType) obj;
        return getTypeName().equals(other.getTypeName()) && types.equals(other.types);
    }

    public int hashCode() {
        int hash = getTypeName().hashCode();
        for (String name : types.keySet()) {
            hash += name.hashCode() + types.get(name).hashCode();
        }
        return hash;
    }

    public String toString() {
        StringBuilder text = new StringBuilder(getClass().getName()).append("(name=").append(getTypeName()).append(",items=(");
        boolean first = true;
        for (String name : types.keySet()) {
            text.append(first ? "" : ",").append("(itemName=").append(name).append(",itemType=").append(types.get(name))
                .append(')');
            first = false;
        }
        return text.append("))").toString();
    }
}
