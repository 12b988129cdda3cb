package javax.naming;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.Properties;

/** A name that spans naming systems: components separated by '/', with quotes and backslash escapes. */
public class CompositeName implements Name {
    private static final long serialVersionUID = 1667768148915813118L;

    private transient List<String> components;
    private transient NameSyntax syntax;

    public CompositeName() {
        this(new ArrayList<String>(), NameSyntax.COMPOSITE);
    }

    public CompositeName(String n) throws InvalidNameException {
        this(NameSyntax.COMPOSITE.parse(n), NameSyntax.COMPOSITE);
    }

    protected CompositeName(Enumeration<String> comps) {
        this(Collections.list(comps), NameSyntax.COMPOSITE);
    }

    private CompositeName(List<String> components, NameSyntax syntax) {
        this.components = components;
        this.syntax = syntax;
    }

    private CompositeName copy(List<String> from) {
        return new CompositeName(new ArrayList<String>(from), syntax);
    }

    public String toString() {
        return syntax.format(components);
    }

    public boolean equals(Object obj) {
        return obj instanceof CompositeName && compareTo(obj) == 0;
    }

    public int hashCode() {
        int hash = 0;
        for (String component : components) {
            hash += syntax.hash(component);
        }
        return hash;
    }

    public int compareTo(Object obj) {
        if (!(obj instanceof CompositeName)) {
            throw new ClassCastException("Not a CompositeName");
        }
        List<String> other = ((CompositeName) obj).components;
        for (int i = 0; i < components.size() && i < other.size(); i++) {
            int order = syntax.compare(components.get(i), other.get(i));
            if (order != 0) {
                return order;
            }
        }
        return components.size() - other.size();
    }

    public Object clone() {
        return copy(components);
    }

    public int size() {
        return components.size();
    }

    public boolean isEmpty() {
        return components.isEmpty();
    }

    public Enumeration<String> getAll() {
        return Collections.enumeration(new ArrayList<String>(components));
    }

    public String get(int posn) {
        return components.get(posn);
    }

    public Name getPrefix(int posn) {
        if (posn < 0 || posn > components.size()) {
            throw new ArrayIndexOutOfBoundsException(posn);
        }
        return copy(components.subList(0, posn));
    }

    public Name getSuffix(int posn) {
        if (posn < 0 || posn > components.size()) {
            throw new ArrayIndexOutOfBoundsException(posn);
        }
        return copy(components.subList(posn, components.size()));
    }

    private boolean sameComponents(List<String> mine, Name n) {
        for (int i = 0; i < mine.size(); i++) {
            if (syntax.compare(mine.get(i), n.get(i)) != 0) {
                return false;
            }
        }
        return true;
    }

    public boolean startsWith(Name n) {
        return n instanceof CompositeName && n.size() <= components.size() && sameComponents(components.subList(0, n.size()), n);
    }

    public boolean endsWith(Name n) {
        return n instanceof CompositeName && n.size() <= components.size()
            && sameComponents(components.subList(components.size() - n.size(), components.size()), n);
    }

    public Name addAll(Name suffix) throws InvalidNameException {
        return addAll(components.size(), suffix);
    }

    public Name addAll(int posn, Name n) throws InvalidNameException {
        if (!(n instanceof CompositeName)) {
            throw new InvalidNameException("Not a CompositeName: " + n.toString());
        }
        components.addAll(posn, new ArrayList<String>(((CompositeName) n).components));
        return this;
    }

    public Name add(String comp) throws InvalidNameException {
        return add(components.size(), comp);
    }

    public Name add(int posn, String comp) throws InvalidNameException {
        components.add(posn, comp);
        return this;
    }

    public Object remove(int posn) throws InvalidNameException {
        return components.remove(posn);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(components.size());
        for (String component : components) {
            out.writeObject(component);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        syntax = NameSyntax.COMPOSITE;
        int count = in.readInt();
        components = new ArrayList<String>(count);
        for (int i = 0; i < count; i++) {
            components.add((String) in.readObject());
        }
    }
}
