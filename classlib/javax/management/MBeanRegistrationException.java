package javax.management;

/** An exception thrown by a bean's preRegister or preDeregister, wrapped. */
public class MBeanRegistrationException extends MBeanException {
    public MBeanRegistrationException(Exception e) {
        super(e);
    }

    public MBeanRegistrationException(Exception e, String message) {
        super(e, message);
    }
}
