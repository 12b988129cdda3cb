package javax.naming;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;

/** The components of a composite or compound name and the operations on them, by the name's syntax. */
final class NameComponents {
    final List<String> list;
    final NameSyntax syntax;

    NameComponents(List<String> list, NameSyntax syntax) {
        this.list = list;
        this.syntax = syntax;
    }

    NameComponents copy(int from, int to) {
        if (from < 0 || to > list.size() || from > to) {
            throw new ArrayIndexOutOfBoundsException(from < 0 ? from : to);
        }
        return new NameComponents(new ArrayList<String>(list.subList(from, to)), syntax);
    }

    public String toString() {
        return syntax.format(list);
    }

    int hash() {
        int hash = 0;
        for (String component : list) {
            hash += syntax.hash(component);
        }
        return hash;
    }

    int compare(NameComponents other) {
        for (int i = 0; i < list.size() && i < other.list.size(); i++) {
            int order = syntax.compare(list.get(i), other.list.get(i));
            if (order != 0) {
                return order;
            }
        }
        return list.size() - other.list.size();
    }

    Enumeration<String> all() {
        return Collections.enumeration(new ArrayList<String>(list));
    }

    /** Whether the other components stand in this name from the index on. */
    boolean matchAt(int start, NameComponents other) {
        if (start < 0 || start + other.list.size() > list.size()) {
            return false;
        }
        for (int i = 0; i < other.list.size(); i++) {
            if (syntax.compare(list.get(start + i), other.list.get(i)) != 0) {
                return false;
            }
        }
        return true;
    }

    void writeTo(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.writeInt(list.size());
        for (String component : list) {
            out.writeObject(component);
        }
    }

    static NameComponents readFrom(java.io.ObjectInputStream in, NameSyntax syntax) throws java.io.IOException,
            ClassNotFoundException {
        int count = in.readInt();
        List<String> list = new ArrayList<String>(count);
        for (int i = 0; i < count; i++) {
            list.add((String) in.readObject());
        }
        return new NameComponents(list, syntax);
    }
}
