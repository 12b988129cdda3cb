package javax.naming;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Properties;

/** A name of one naming system, read with the syntax properties (jndi.syntax.*) of that system. */
public class CompoundName implements Name {
    private static final long serialVersionUID = 3513100557083972036L;

    private transient NameComponents components;

    protected transient Properties mySyntax;

    public CompoundName(String n, Properties syntax) throws InvalidNameException {
        this(new NameComponents(NameSyntax.of(syntax).parse(n), NameSyntax.of(syntax)), syntax);
    }

    protected CompoundName(Enumeration<String> comps, Properties syntax) {
        this(new NameComponents(Collections.list(comps), NameSyntax.of(syntax)), syntax);
    }

    private CompoundName(NameComponents components, Properties properties) {
        this.components = components;
        this.mySyntax = properties;
    }

    public String toString() {
        return components.toString();
    }

    public boolean equals(Object obj) {
        return obj instanceof CompoundName && compareTo(obj) == 0;
    }

    public int hashCode() {
        return components.hash();
    }

    public int compareTo(Object obj) {
        if (!(obj instanceof CompoundName)) {
            throw new ClassCastException("Not a CompoundName");
        }
        return components.compare(((CompoundName) obj).components);
    }

    public Object clone() {
        return new CompoundName(components.copy(0, size()), mySyntax);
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
        return new CompoundName(components.copy(0, posn), mySyntax);
    }

    public Name getSuffix(int posn) {
        return new CompoundName(components.copy(posn, size()), mySyntax);
    }

    public boolean startsWith(Name n) {
        return n instanceof CompoundName && components.matchAt(0, ((CompoundName) n).components);
    }

    public boolean endsWith(Name n) {
        return n instanceof CompoundName && components.matchAt(size() - n.size(), ((CompoundName) n).components);
    }

    public Name addAll(Name suffix) throws InvalidNameException {
        return addAll(size(), suffix);
    }

    public Name addAll(int posn, Name n) throws InvalidNameException {
        if (!(n instanceof CompoundName)) {
            throw new InvalidNameException("Not a CompoundName: " + n.toString());
        }
        components.list.addAll(posn, new ArrayList<String>(((CompoundName) n).components.list));
        return this;
    }

    public Name add(String comp) throws InvalidNameException {
        return add(size(), comp);
    }

    public Name add(int posn, String comp) throws InvalidNameException {
        if (components.syntax.direction == NameSyntax.FLAT && size() > 0) {
            throw new InvalidNameException("A flat name can only have a single component");
        }
        components.list.add(posn, comp);
        return this;
    }

    public Object remove(int posn) throws InvalidNameException {
        return components.list.remove(posn);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeObject(mySyntax);
        components.writeTo(out);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        mySyntax = (Properties) in.readObject();
        components = NameComponents.readFrom(in, NameSyntax.of(mySyntax));
    }
}
