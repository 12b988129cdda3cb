package java.beans;

/** The bean information the introspector puts together; callers get copies of its arrays. */
final class GenericBeanInfo extends SimpleBeanInfo {
    private final BeanDescriptor beanDescriptor;
    private final EventSetDescriptor[] events;
    private final int defaultEvent;
    private final PropertyDescriptor[] properties;
    private final int defaultProperty;
    private final MethodDescriptor[] methods;

    GenericBeanInfo(BeanDescriptor beanDescriptor, EventSetDescriptor[] events, int defaultEvent,
                    PropertyDescriptor[] properties, int defaultProperty, MethodDescriptor[] methods) {
        this.beanDescriptor = beanDescriptor;
        this.events = events;
        this.defaultEvent = defaultEvent;
        this.properties = properties;
        this.defaultProperty = defaultProperty;
        this.methods = methods;
    }

    @Override
    public BeanDescriptor getBeanDescriptor() {
        return beanDescriptor;
    }

    @Override
    public PropertyDescriptor[] getPropertyDescriptors() {
        return properties == null ? null : properties.clone();
    }

    @Override
    public int getDefaultPropertyIndex() {
        return defaultProperty;
    }

    @Override
    public EventSetDescriptor[] getEventSetDescriptors() {
        return events == null ? null : events.clone();
    }

    @Override
    public int getDefaultEventIndex() {
        return defaultEvent;
    }

    @Override
    public MethodDescriptor[] getMethodDescriptors() {
        return methods == null ? null : methods.clone();
    }
}
