package java.beans;

/**
 * Writes an instance to an {@link Encoder} as the expression that makes it and the statements that
 * bring a fresh instance to its state.
 */
public abstract class PersistenceDelegate {
    public PersistenceDelegate() {
    }

    /**
     * Writes the instance: an instance the encoder already has a copy of that this delegate can bring
     * to the old one's state is initialized; anything else is made anew first.
     */
    public void writeObject(Object oldInstance, Encoder out) {
        Object newInstance = out.get(oldInstance);
        if (!mutatesTo(oldInstance, newInstance)) {
            out.remove(oldInstance);
            out.writeExpression(instantiate(oldInstance, out));
        } else {
            initialize(oldInstance.getClass(), oldInstance, newInstance, out);
        }
    }

    /** Whether statements can turn the new instance into a copy of the old one: both of one class. */
    protected boolean mutatesTo(Object oldInstance, Object newInstance) {
        return newInstance != null && oldInstance != null && oldInstance.getClass() == newInstance.getClass();
    }

    /** The expression whose value is the old instance. */
    protected abstract Expression instantiate(Object oldInstance, Encoder out);

    /**
     * Writes the statements that make the new instance like the old one, as far as the given type
     * goes: this one hands the superclass's part to the superclass's delegate.
     */
    protected void initialize(Class<?> type, Object oldInstance, Object newInstance, Encoder out) {
        Class<?> superType = type.getSuperclass();
        if (superType != null) {
            out.getPersistenceDelegate(superType).initialize(superType, oldInstance, newInstance, out);
        }
    }
}
