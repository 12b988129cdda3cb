package java.util;

/** The enum set of an enum type of more than 64 constants (RegularEnumSet keeps any number). */
class JumboEnumSet<E extends Enum<E>> extends RegularEnumSet<E> {
    private static final long serialVersionUID = 334349849919042784L;

    JumboEnumSet(Class<E> elementType, Enum<?>[] universe) {
        super(elementType, universe);
    }

    @Override
    public Iterator<E> iterator() {
        return new EnumSetIterator();
    }

    /** RegularEnumSet's iterator under this set's name. */
    private final class EnumSetIterator extends RegularEnumSet<E>.EnumSetIterator {
    }
}
