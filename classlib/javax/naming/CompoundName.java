package javax.naming;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.Properties;

/** A name of one naming system, read with the syntax properties (jndi.syntax.*) of that system. */
public class CompoundName implements Name {
    private static final long serialVersionUID = 3513100557083972036L;

    private transient List<String> components;
    private transient NameSyntax syntax;

    protected transient Properties mySyntax;

    public CompoundName(String n, Properties syntax) throws InvalidNameException {
        this(NameSyntax.of(syntax).parse(n), NameSyntax.of(syntax), syntax);
    }

    protected CompoundName(Enumeration<String> comps, Properties syntax) {
        this(Collections.list(comps), NameSyntax.of(syntax), syntax);
    }

    private CompoundName(List<String> components, NameSyntax syntax, Properties properties) {
        this.components = components;
        this.syntax = syntax;
        this.mySyntax = properties;
    }

    private CompoundName copy(List<String> from) {
        return new CompoundName(new ArrayList<String>(from), syntax, mySyntax);
    }

    public String toString() {
        return syntax.format(components);
    }

    public boolean equals(Object obj) {
        return obj instanceof CompoundName && compareTo(obj) == 0;
    }

    public int hashCode() {
        int hash = 0;
        for (String component : components) {
            hash += syntax.hash(component);
        }
        return hash;
    }

    public int compareTo(Object obj) {
        if (!(obj instanceof CompoundName)) {
            throw new ClassCastException("Not a CompoundName");
        }
        List<String> other = ((CompoundName) obj).components;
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
        return n instanceof CompoundName && n.size() <= components.size() && sameComponents(components.subList(0, n.size()), n);
    }

    public boolean endsWith(Name n) {
        return n instanceof CompoundName && n.size() <= components.size()
            && sameComponents(components.subList(components.size() - n.size(), components.size()), n);
    }

    public Name addAll(Name suffix) throws InvalidNameException {
        return addAll(components.size(), suffix);
    }

    public Name addAll(int posn, Name n) throws InvalidNameException {
        if (!(n instanceof CompoundName)) {
            throw new InvalidNameException("Not a CompoundName: " + n.toString());
        }
        components.addAll(posn, new ArrayList<String>(((CompoundName) n).components));
        return this;
    }

    public Name add(String comp) throws InvalidNameException {
        return add(components.size(), comp);
    }

    public Name add(int posn, String comp) throws InvalidNameException {
        if (syntax.direction == NameSyntax.FLAT && !components.isEmpty()) {
            throw new InvalidNameException("A flat name can only have a single component");
        }
        components.add(posn, comp);
        return this;
    }

    public Object remove(int posn) throws InvalidNameException {
        return components.remove(posn);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeObject(mySyntax);
        out.writeInt(components.size());
        for (String component : components) {
            out.writeObject(component);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        mySyntax = (Properties) in.readObject();
        syntax = NameSyntax.of(mySyntax);
        int count = in.readInt();
        components = new ArrayList<String>(count);
        for (int i = 0; i < count; i++) {
            components.add((String) in.readObject());
        }
    }
}
