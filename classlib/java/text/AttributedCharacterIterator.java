package java.text;

import java.util.Map;
import java.util.Set;

public interface AttributedCharacterIterator extends CharacterIterator {
    class Attribute implements java.io.Serializable {
        private static final long serialVersionUID = -9142742483513960612L;
        // The library's own constants by class and name, so that serialisation resolves to them.
        private static final java.util.Map<String, Attribute> CONSTANTS = new java.util.HashMap<>();

        public static final Attribute LANGUAGE = new Attribute("language");
        public static final Attribute READING = new Attribute("reading");
        public static final Attribute INPUT_METHOD_SEGMENT = new Attribute("input_method_segment");

        private final String name;

        protected Attribute(String name) {
            this.name = name;
            if (getClass() == Attribute.class) {
                registerConstant();
            }
        }

        // Called by the constructor of each library class whose instances are all constants.
        final void registerConstant() {
            synchronized (CONSTANTS) {
                CONSTANTS.put(getClass().getName() + ':' + name, this);
            }
        }

        // The constant this deserialised attribute stands for; a subclass of the constant class must
        // resolve itself.
        final Object resolveConstant(Class<?> constantClass) throws java.io.InvalidObjectException {
            if (getClass() != constantClass) {
                throw new java.io.InvalidObjectException("subclass didn't correctly implement readResolve");
            }
            Attribute constant;
            synchronized (CONSTANTS) {
                constant = CONSTANTS.get(getClass().getName() + ':' + name);
            }
            if (constant == null) {
                throw new java.io.InvalidObjectException("unknown attribute name");
            }
            return constant;
        }

        protected Object readResolve() throws java.io.InvalidObjectException {
            return resolveConstant(Attribute.class);
        }

        @Override
        public final boolean equals(Object obj) {
            return super.equals(obj);
        }

        @Override
        public final int hashCode() {
            return super.hashCode();
        }

        @Override
        public String toString() {
            return getClass().getName() + "(" + name + ")";
        }

        protected String getName() {
            return name;
        }
    }

    int getRunStart();

    int getRunStart(Attribute attribute);

    int getRunStart(Set<? extends Attribute> attributes);

    int getRunLimit();

    int getRunLimit(Attribute attribute);

    int getRunLimit(Set<? extends Attribute> attributes);

    Map<Attribute, Object> getAttributes();

    Object getAttribute(Attribute attribute);

    Set<Attribute> getAllAttributeKeys();
}
