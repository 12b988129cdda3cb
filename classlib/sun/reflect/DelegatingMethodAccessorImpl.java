package sun.reflect;

import java.lang.reflect.InvocationTargetException;

/** Forwards to another accessor, which can be replaced. */
public class DelegatingMethodAccessorImpl extends MethodAccessorImpl {
    private MethodAccessorImpl delegate;

    public DelegatingMethodAccessorImpl(MethodAccessor delegate) {
        this.delegate = (MethodAccessorImpl) delegate;
    }

    public Object invoke(Object obj, Object[] args) throws IllegalArgumentException, InvocationTargetException {
        return delegate.invoke(obj, args);
    }

    void setDelegate(MethodAccessorImpl delegate) {
        this.delegate = delegate;
    }
}
