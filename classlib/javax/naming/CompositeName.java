package javax.naming;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;

/** A name that spans naming systems: components separated by '/', with quotes and backslash escapes. */
public class CompositeName implements Name {
    private static final long serialVersionUID = 1667768148915813118L;

    private transient NameComponents components;

    public CompositeName() {
        this(new NameComponents(new ArrayList<String>(), NameSyntax.COMPOSITE));
    }

    public CompositeName(String n) throws InvalidNameException {
        this(new NameComponents(NameSyntax.COMPOSITE.parse(n), NameSyntax.COMPOSITE));
    }

    protected CompositeName(Enumeration<String> comps) {
        this(new NameComponents(Collections.list(comps), NameSyntax.COMPOSITE));
    }

    private CompositeName(NameComponents components) {
        this.components = components;
    }

    public String toString() {
        return components.toString();
    }

    public boolean equals(Object obj) {
        return obj instanceof CompositeName && compareTo(obj) == 0;
    }

    public int hashCode() {
        return components.hash();
    }

    public int compareTo(Object obj) {
        if (!(obj instanceof CompositeName)) {
            throw new ClassCastException("Not a CompositeName");
        }
        return components.compare(((CompositeName) obj).components);
    }

    public Object clone() {
        return new CompositeName(components.copy(0, size()));
    }

    public int size() {
        return components.list.size();
    }

    public boolean isEmpty() {
        return components.list.isEmpty();
    }

    public Enumeration<String> getAll() {
        return components.all();
    }

    public String get(int posn) {
        return components.list.get(posn);
    }

    public Name getPrefix(int posn) {
        return new CompositeName(components.copy(0, posn));
    }

    public Name getSuffix(int posn) {
        return new CompositeName(components.copy(posn, size()));
    }

    public boolean startsWith(Name n) {
        return n instanceof CompositeName && components.matchAt(0, ((CompositeName) n).components);
    }

    public boolean endsWith(Name n) {
        return n instanceof CompositeName && components.matchAt(size() - n.size(), ((CompositeName) n).components);
    }

    public Name addAll(Name suffix) throws InvalidNameException {
        return addAll(size(), suffix);
    }

    public Name addAll(int posn, Name n) throws InvalidNameException {
        if (!(n instanceof CompositeName)) {
            throw new InvalidNameException("Not a CompositeName: " + n.toString());
        }
        components.list.addAll(posn, new ArrayList<String>(((CompositeName) n).components.list));
        return this;
    }

    public Name add(String comp) throws InvalidNameException {
        return add(size(), comp);
    }

    public Name add(int posn, String comp) throws InvalidNameException {
        components.list.add(posn, comp);
        return this;
    }

    public Object remove(int posn) throws InvalidNameException {
        return components.list.remove(posn);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        components.writeTo(out);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        components = NameComponents.readFrom(in, NameSyntax.COMPOSITE);
    }
}
