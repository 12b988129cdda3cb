package java.beans;

/** A {@link Statement} with a value: the method's result, worked out on first use unless set. */
public class Expression extends Statement {
    private static final Object UNBOUND = new Object();

    private Object value = UNBOUND;

    public Expression(Object target, String methodName, Object[] arguments) {
        super(target, methodName, arguments);
    }

    public Expression(Object value, Object target, String methodName, Object[] arguments) {
        this(target, methodName, arguments);
        setValue(value);
    }

    @Override
    public void execute() throws Exception {
        setValue(invoke());
    }

    public Object getValue() throws Exception {
        if (value == UNBOUND) {
            setValue(invoke());
        }
        return value;
    }

    public void setValue(Object value) {
        this.value = value;
    }

    @Override
    String instanceName(Object instance) {
        return instance == UNBOUND ? "<unbound>" : super.instanceName(instance);
    }

    @Override
    public String toString() {
        return instanceName(value) + "=" + super.toString();
    }
}
