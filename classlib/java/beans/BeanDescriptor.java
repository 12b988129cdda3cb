package java.beans;

/** The bean as a whole: its class and the class of its customizer. */
public class BeanDescriptor extends FeatureDescriptor {
    private final Class<?> beanClass;
    private final Class<?> customizerClass;

    public BeanDescriptor(Class<?> beanClass) {
        this(beanClass, null);
    }

    /** Named by the bean class's name after its last dot. */
    public BeanDescriptor(Class<?> beanClass, Class<?> customizerClass) {
        this.beanClass = beanClass;
        this.customizerClass = customizerClass;
        String name = beanClass.getName();
        setName(name.substring(name.lastIndexOf('.') + 1));
    }

    public Class<?> getBeanClass() {
        return beanClass;
    }

    public Class<?> getCustomizerClass() {
        return customizerClass;
    }

    @Override
    void appendTo(StringBuilder sb) {
        appendTo(sb, "beanClass", beanClass);
        appendTo(sb, "customizerClass", customizerClass);
    }
}
