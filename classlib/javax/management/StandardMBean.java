package javax.management;

import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Type;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import javax.management.openmbean.OpenDataException;
import javax.management.openmbean.OpenMBeanAttributeInfoSupport;
import javax.management.openmbean.OpenMBeanOperationInfoSupport;
import javax.management.openmbean.OpenMBeanParameterInfoSupport;
import javax.management.openmbean.OpenType;

/**
 * A dynamic bean whose management interface is a Java interface that an implementation object
 * implements: a standard bean interface, or an MXBean interface whose values are shown as open
 * data. The server wraps standard beans and MXBeans registered as plain objects in one of these.
 */
public class StandardMBean implements DynamicMBean, MBeanRegistration {
    private final BeanInterface model;
    private Object implementation;
    private final boolean describesConstructors;
    private volatile MBeanInfo cachedInfo;

    public <T> StandardMBean(T implementation, Class<T> mbeanInterface) throws NotCompliantMBeanException {
        this(implementation, mbeanInterface, false, false);
    }

    protected StandardMBean(Class<?> mbeanInterface) throws NotCompliantMBeanException {
        this(null, mbeanInterface, false, false);
    }

    public <T> StandardMBean(T implementation, Class<T> mbeanInterface, boolean isMXBean) {
        this(uncheckedModel(implementation, mbeanInterface, isMXBean), implementation, false);
    }

    protected StandardMBean(Class<?> mbeanInterface, boolean isMXBean) {
        this(uncheckedModel(null, mbeanInterface, isMXBean), (Object) null, false);
    }

    private StandardMBean(Object implementation, Class<?> mbeanInterface, boolean isMXBean, boolean describesConstructors)
            throws NotCompliantMBeanException {
        this(modelFor(implementation, mbeanInterface, isMXBean), implementation, describesConstructors);
    }

    private StandardMBean(BeanInterface model, Object implementation, boolean describesConstructors) {
        this.model = model;
        this.implementation = implementation == null ? this : implementation;
        this.describesConstructors = describesConstructors;
        if (!model.type.isInstance(this.implementation)) {
            throw new IllegalArgumentException(new NotCompliantMBeanException("Class " + this.implementation.getClass().getName()
                + " is not an instance of " + model.type.getName()));
        }
    }

    private static BeanInterface modelFor(Object implementation, Class<?> mbeanInterface, boolean isMXBean)
            throws NotCompliantMBeanException {
        Class<?> implementationClass = implementation == null ? null : implementation.getClass();
        if (mbeanInterface == null) {
            if (implementationClass == null) {
                throw new IllegalArgumentException("implementation is null");
            }
            mbeanInterface = isMXBean ? mxbeanInterface(implementationClass) : standardInterface(implementationClass);
        }
        if (implementation != null && !mbeanInterface.isInstance(implementation)) {
            throw new NotCompliantMBeanException("Class " + implementationClass.getName() + " is not an instance of "
                + mbeanInterface.getName());
        }
        return BeanInterface.of(mbeanInterface, isMXBean);
    }

    private static BeanInterface uncheckedModel(Object implementation, Class<?> mbeanInterface, boolean isMXBean) {
        try {
            return modelFor(implementation, mbeanInterface, isMXBean);
        } catch (NotCompliantMBeanException e) {
            throw new IllegalArgumentException(e);
        }
    }

    /** The dynamic bean that answers for an object registered with a server. */
    static DynamicMBean beanFor(Object object) throws NotCompliantMBeanException {
        if (object instanceof DynamicMBean) {
            return (DynamicMBean) object;
        }
        Class<?> type = object.getClass();
        NotCompliantMBeanException notStandard;
        try {
            return new StandardMBean(object, standardInterface(type), false, true);
        } catch (NotCompliantMBeanException e) {
            if (e.getMessage().startsWith("Class " + type.getName() + " is not a JMX compliant Standard MBean")) {
                notStandard = e;
            } else {
                throw e;
            }
        }
        NotCompliantMBeanException notMXBean;
        try {
            return new StandardMBean(object, mxbeanInterface(type), true, true);
        } catch (NotCompliantMBeanException e) {
            if (e.getMessage().startsWith(type.getName() + ": Class ")) {
                notMXBean = e;
            } else {
                throw e;
            }
        }
        throw new NotCompliantMBeanException("MBean class " + type.getName() + " does not implement DynamicMBean, "
            + "and neither follows the Standard MBean conventions (" + notStandard + ") nor the MXBean conventions ("
            + notMXBean + ")");
    }

    /** The interface named after the class, or after one of its superclasses, with "MBean" added. */
    static Class<?> standardInterface(Class<?> type) throws NotCompliantMBeanException {
        for (Class<?> named = type; named != null; named = named.getSuperclass()) {
            String wanted = named.getName() + "MBean";
            for (Class<?> holder = named; holder != null; holder = holder.getSuperclass()) {
                for (Class<?> candidate : holder.getInterfaces()) {
                    if (candidate.getName().equals(wanted)) {
                        return candidate;
                    }
                    for (Class<?> parent : candidate.getInterfaces()) {
                        if (parent.getName().equals(wanted)) {
                            return parent;
                        }
                    }
                }
            }
        }
        throw new NotCompliantMBeanException("Class " + type.getName() + " is not a JMX compliant Standard MBean");
    }

    /** The one MXBean interface among all the class implements, the most specific where they extend each other. */
    static Class<?> mxbeanInterface(Class<?> type) throws NotCompliantMBeanException {
        Set<Class<?>> all = new LinkedHashSet<Class<?>>();
        for (Class<?> holder = type; holder != null; holder = holder.getSuperclass()) {
            collectInterfaces(holder, all);
        }
        Set<Class<?>> candidates = new LinkedHashSet<Class<?>>();
        for (Class<?> candidate : all) {
            if (BeanInterface.isMXBeanInterface(candidate)) {
                candidates.add(candidate);
            }
        }
        Set<Class<?>> implied = new HashSet<Class<?>>();
        for (Class<?> a : candidates) {
            for (Class<?> b : candidates) {
                if (a != b && a.isAssignableFrom(b)) {
                    implied.add(a);
                }
            }
        }
        candidates.removeAll(implied);
        if (candidates.size() == 1) {
            return candidates.iterator().next();
        }
        String message = candidates.isEmpty() ? "Class " + type.getName() + " is not a JMX compliant MXBean"
            : "Class " + type.getName() + " implements more than one MXBean interface: " + candidates;
        throw new NotCompliantMBeanException(type.getName() + ": " + message);
    }

    private static void collectInterfaces(Class<?> type, Set<Class<?>> into) {
        for (Class<?> candidate : type.getInterfaces()) {
            if (into.add(candidate)) {
                collectInterfaces(candidate, into);
            }
        }
    }

    static Class<?> primitiveNamed(String name) {
        Class<?>[] primitives = {Boolean.TYPE, Character.TYPE, Byte.TYPE, Short.TYPE, Integer.TYPE, Long.TYPE,
            Float.TYPE, Double.TYPE, Void.TYPE};
        for (Class<?> primitive : primitives) {
            if (primitive.getName().equals(name)) {
                return primitive;
            }
        }
        return null;
    }

    public void setImplementation(Object implementation) throws NotCompliantMBeanException {
        if (implementation == null) {
            throw new IllegalArgumentException("implementation is null");
        }
        if (!model.type.isInstance(implementation)) {
            throw new NotCompliantMBeanException("Class " + implementation.getClass().getName() + " is not an instance of "
                + model.type.getName());
        }
        this.implementation = implementation;
        cachedInfo = null;
    }

    public Object getImplementation() {
        return implementation;
    }

    public final Class<?> getMBeanInterface() {
        return model.type;
    }

    public Class<?> getImplementationClass() {
        return implementation.getClass();
    }

    // ---- calls on the implementation

    private Object call(Method method, Object[] arguments) throws MBeanException, ReflectionException {
        try {
            return method.invoke(implementation, arguments);
        } catch (InvocationTargetException e) {
            Throwable cause = e.getTargetException();
            if (cause instanceof RuntimeException) {
                throw new RuntimeMBeanException((RuntimeException) cause, cause.toString());
            } else if (cause instanceof Error) {
                throw new RuntimeErrorException((Error) cause, cause.toString());
            }
            throw new MBeanException((Exception) cause, cause.toString());
        } catch (IllegalAccessException e) {
            throw new ReflectionException(e, e.toString());
        }
    }

    public Object getAttribute(String attribute) throws AttributeNotFoundException, MBeanException, ReflectionException {
        BeanInterface.AttributeMethods methods = model.attributeNamed(attribute);
        if (methods == null || methods.getter == null) {
            throw new AttributeNotFoundException((methods != null ? "Write-only attribute: " : "No such attribute: ")
                + attribute);
        }
        Object value = call(methods.getter, null);
        return methods.converter == null ? value : toOpen(methods.converter, value);
    }

    public void setAttribute(Attribute attribute) throws AttributeNotFoundException, InvalidAttributeValueException,
            MBeanException, ReflectionException {
        String name = attribute.getName();
        BeanInterface.AttributeMethods methods = model.attributeNamed(name);
        if (methods == null || methods.setter == null) {
            throw new AttributeNotFoundException((methods != null ? "Read-only attribute: " : "No such attribute: ")
                + name);
        }
        Object value = attribute.getValue();
        if (methods.converter != null) {
            try {
                value = methods.converter.fromOpen(value);
            } catch (java.io.InvalidObjectException e) {
                throw new MBeanException(e, e.toString());
            }
        }
        Class<?> type = methods.setter.getParameterTypes()[0];
        if (value == null ? type.isPrimitive() : !wrapper(type).isInstance(value)) {
            throw new InvalidAttributeValueException("Invalid value for attribute " + name + ": " + value);
        }
        call(methods.setter, new Object[] {value});
    }

    private static Class<?> wrapper(Class<?> type) {
        if (!type.isPrimitive()) {
            return type;
        }
        Class<?>[] boxes = {Boolean.class, Character.class, Byte.class, Short.class, Integer.class, Long.class,
            Float.class, Double.class, Void.class};
        Class<?>[] primitives = {Boolean.TYPE, Character.TYPE, Byte.TYPE, Short.TYPE, Integer.TYPE, Long.TYPE,
            Float.TYPE, Double.TYPE, Void.TYPE};
        for (int i = 0; i < primitives.length; i++) {
            if (primitives[i] == type) {
                return boxes[i];
            }
        }
        return type;
    }

    private static Object toOpen(OpenConverter converter, Object value) throws MBeanException {
        try {
            return converter.toOpen(value);
        } catch (OpenDataException e) {
            throw new MBeanException(e, e.toString());
        }
    }

    public AttributeList getAttributes(String[] attributes) {
        AttributeList values = new AttributeList(attributes.length);
        for (String name : attributes) {
            try {
                values.add(new Attribute(name, getAttribute(name)));
            } catch (Exception e) {
                // an attribute that cannot be read is left out of the list
            }
        }
        return values;
    }

    public AttributeList setAttributes(AttributeList attributes) {
        AttributeList set = new AttributeList(attributes.size());
        for (Object element : attributes) {
            Attribute attribute = (Attribute) element;
            try {
                setAttribute(attribute);
                set.add(new Attribute(attribute.getName(), attribute.getValue()));
            } catch (Exception e) {
                // an attribute that cannot be written is left out of the list
            }
        }
        return set;
    }

    public Object invoke(String actionName, Object[] params, String[] signature) throws MBeanException,
            ReflectionException {
        if (actionName == null) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Operation name cannot be null"),
                "Exception occurred trying to invoke the operation on the MBean");
        }
        BeanInterface.Operation operation = model.operationFor(actionName, signature);
        if (operation == null) {
            String wanted = signatureText(signature);
            NoSuchMethodException missing = new NoSuchMethodException(actionName + wanted);
            List<BeanInterface.Operation> named = model.operationsNamed(actionName);
            String message = named.isEmpty() ? "No such operation: " + actionName
                : named.size() == 1 ? "Signature mismatch for operation " + actionName + ": " + wanted + " should be "
                    + signatureText(named.get(0).signature)
                : "Operation " + actionName + " exists but not with this signature: " + wanted;
            throw new ReflectionException(missing, message);
        }
        Object[] arguments = params == null ? new Object[0] : params;
        if (operation.parameters != null) {
            arguments = arguments.clone();
            for (int i = 0; i < arguments.length && i < operation.parameters.length; i++) {
                try {
                    arguments[i] = operation.parameters[i].fromOpen(arguments[i]);
                } catch (java.io.InvalidObjectException e) {
                    throw new MBeanException(e, e.toString());
                }
            }
        }
        if (arguments.length != operation.method.getParameterTypes().length) {
            throw new ReflectionException(new IllegalArgumentException("wrong number of arguments"),
                "wrong number of arguments");
        }
        Class<?>[] types = operation.method.getParameterTypes();
        for (int i = 0; i < types.length; i++) {
            if (arguments[i] == null ? types[i].isPrimitive() : !wrapper(types[i]).isInstance(arguments[i])) {
                IllegalArgumentException mismatch = new IllegalArgumentException("argument type mismatch");
                throw new ReflectionException(mismatch, mismatch.toString());
            }
        }
        Object result = call(operation.method, arguments);
        return operation.result == null ? result : toOpen(operation.result, result);
    }

    private static String signatureText(String[] signature) {
        StringBuilder text = new StringBuilder("(");
        for (int i = 0; signature != null && i < signature.length; i++) {
            text.append(i == 0 ? "" : ", ").append(signature[i]);
        }
        return text.append(')').toString();
    }

    // ---- the description

    public MBeanInfo getMBeanInfo() {
        MBeanInfo cached = getCachedMBeanInfo();
        if (cached != null) {
            return cached;
        }
        MBeanInfo plain = plainInfo();
        MBeanAttributeInfo[] attributes = plain.getAttributes();
        for (int i = 0; i < attributes.length; i++) {
            attributes[i] = withDescription(attributes[i], getDescription(attributes[i]));
        }
        MBeanOperationInfo[] operations = plain.getOperations();
        for (int i = 0; i < operations.length; i++) {
            operations[i] = customized(operations[i]);
        }
        MBeanConstructorInfo[] constructors = getConstructors(plain.getConstructors(), implementation);
        if (constructors != null) {
            constructors = constructors.clone();
            for (int i = 0; i < constructors.length; i++) {
                constructors[i] = customized(constructors[i]);
            }
        }
        MBeanInfo info = new MBeanInfo(getClassName(plain), getDescription(plain), attributes, constructors, operations,
            plain.getNotifications(), plain.getDescriptor());
        cacheMBeanInfo(info);
        return info;
    }

    private static MBeanAttributeInfo withDescription(MBeanAttributeInfo info, String description) {
        if (info instanceof OpenMBeanAttributeInfoSupport) {
            OpenMBeanAttributeInfoSupport open = (OpenMBeanAttributeInfoSupport) info;
            return new OpenMBeanAttributeInfoSupport(info.getName(), description, open.getOpenType(), info.isReadable(),
                info.isWritable(), info.isIs(), info.getDescriptor());
        }
        return new MBeanAttributeInfo(info.getName(), info.getType(), description, info.isReadable(), info.isWritable(),
            info.isIs(), info.getDescriptor());
    }

    private MBeanOperationInfo customized(MBeanOperationInfo info) {
        MBeanParameterInfo[] parameters = info.getSignature();
        for (int i = 0; i < parameters.length; i++) {
            parameters[i] = renamed(parameters[i], getParameterName(info, parameters[i], i),
                getDescription(info, parameters[i], i));
        }
        if (info instanceof OpenMBeanOperationInfoSupport) {
            OpenMBeanParameterInfoSupport[] open = new OpenMBeanParameterInfoSupport[parameters.length];
            for (int i = 0; i < open.length; i++) {
                open[i] = (OpenMBeanParameterInfoSupport) parameters[i];
            }
            return new OpenMBeanOperationInfoSupport(info.getName(), getDescription(info), open,
                ((OpenMBeanOperationInfoSupport) info).getReturnOpenType(), getImpact(info), info.getDescriptor());
        }
        return new MBeanOperationInfo(info.getName(), getDescription(info), parameters, info.getReturnType(),
            getImpact(info), info.getDescriptor());
    }

    private MBeanConstructorInfo customized(MBeanConstructorInfo info) {
        MBeanParameterInfo[] parameters = info.getSignature();
        for (int i = 0; i < parameters.length; i++) {
            parameters[i] = renamed(parameters[i], getParameterName(info, parameters[i], i),
                getDescription(info, parameters[i], i));
        }
        return new MBeanConstructorInfo(info.getName(), getDescription(info), parameters, info.getDescriptor());
    }

    private static MBeanParameterInfo renamed(MBeanParameterInfo info, String name, String description) {
        if (info instanceof OpenMBeanParameterInfoSupport) {
            return new OpenMBeanParameterInfoSupport(name, description,
                ((OpenMBeanParameterInfoSupport) info).getOpenType(), info.getDescriptor());
        }
        return new MBeanParameterInfo(name, info.getType(), description, info.getDescriptor());
    }

    /** The description read from the interface alone, before the customization hooks. */
    private MBeanInfo plainInfo() {
        java.util.List<MBeanAttributeInfo> attributes = new java.util.ArrayList<MBeanAttributeInfo>();
        for (BeanInterface.AttributeMethods methods : model.attributes.values()) {
            boolean isIs = methods.getter != null && methods.getter.getName().startsWith("is");
            String description = methods.converter == null ? "Attribute exposed for management" : methods.name;
            if (methods.converter == null) {
                attributes.add(new MBeanAttributeInfo(methods.name, typeName(methods), description,
                    methods.getter != null, methods.setter != null, isIs));
            } else {
                Descriptor descriptor = openDescriptor(methods.converter.openType(), methods.type());
                if (isPrimitive(methods.type())) {
                    attributes.add(new MBeanAttributeInfo(methods.name, OpenConverter.typeName(methods.type()),
                        description, methods.getter != null, methods.setter != null, isIs, descriptor));
                } else {
                    attributes.add(new OpenMBeanAttributeInfoSupport(methods.name, description,
                        methods.converter.openType(), methods.getter != null, methods.setter != null, isIs, descriptor));
                }
            }
        }
        java.util.List<MBeanOperationInfo> operations = new java.util.ArrayList<MBeanOperationInfo>();
        for (BeanInterface.Operation operation : model.operations) {
            operations.add(operationInfo(operation));
        }
        MBeanConstructorInfo[] constructors = null;
        if (describesConstructors || implementation == this) {
            Constructor<?>[] all = implementation.getClass().getConstructors();
            constructors = new MBeanConstructorInfo[all.length];
            for (int i = 0; i < all.length; i++) {
                constructors[i] = new MBeanConstructorInfo("Public constructor of the MBean", all[i]);
            }
        }
        Object sender = this instanceof NotificationBroadcaster ? this : implementation;
        MBeanNotificationInfo[] notifications = sender instanceof NotificationBroadcaster
            ? ((NotificationBroadcaster) sender).getNotificationInfo() : null;
        Descriptor descriptor = new ImmutableDescriptor("immutableInfo=" + immutableInfo(),
            "interfaceClassName=" + model.type.getName(), "mxbean=" + model.mxbean);
        return new MBeanInfo(implementation.getClass().getName(), "Information on the management interface of the MBean",
            attributes.toArray(new MBeanAttributeInfo[attributes.size()]), constructors,
            operations.toArray(new MBeanOperationInfo[operations.size()]), notifications, descriptor);
    }

    /**
     * Whether the description can never change: not when the implementation sends notifications
     * whose description it may change, unless it keeps the one NotificationBroadcasterSupport gives.
     */
    private boolean immutableInfo() {
        if (!(implementation instanceof NotificationBroadcaster)) {
            return true;
        }
        if (!(implementation instanceof NotificationBroadcasterSupport)) {
            return false;
        }
        try {
            return implementation.getClass().getMethod("getNotificationInfo").getDeclaringClass()
                == NotificationBroadcasterSupport.class;
        } catch (NoSuchMethodException e) {
            return false;
        }
    }

    private static String typeName(BeanInterface.AttributeMethods methods) {
        return methods.getter != null ? methods.getter.getReturnType().getName()
            : methods.setter.getParameterTypes()[0].getName();
    }

    private static boolean isPrimitive(Type type) {
        Type element = type;
        while (element instanceof Class<?> && ((Class<?>) element).isArray()) {
            element = ((Class<?>) element).getComponentType();
        }
        return element instanceof Class<?> && ((Class<?>) element).isPrimitive();
    }

    private static Descriptor openDescriptor(OpenType<?> openType, Type original) {
        return new ImmutableDescriptor(new String[] {"openType", "originalType"},
            new Object[] {openType, OpenConverter.typeName(original)});
    }

    private static MBeanOperationInfo operationInfo(BeanInterface.Operation operation) {
        Method method = operation.method;
        if (operation.result == null) {
            String description = "Operation exposed for management";
            return new MBeanOperationInfo(method.getName(), description,
                MBeanConstructorInfo.parameters(method.getParameterTypes()), method.getReturnType().getName(),
                MBeanOperationInfo.UNKNOWN);
        }
        // MXBean features are described by their names; a feature of a primitive type has no open info.
        String description = method.getName();
        Type[] types = method.getGenericParameterTypes();
        boolean open = !isPrimitive(method.getGenericReturnType()) || method.getReturnType() == Void.TYPE;
        MBeanParameterInfo[] parameters = new MBeanParameterInfo[types.length];
        for (int i = 0; i < types.length; i++) {
            Descriptor parameterDescriptor = openDescriptor(operation.parameters[i].openType(), types[i]);
            if (isPrimitive(types[i])) {
                open = false;
                parameters[i] = new MBeanParameterInfo("p" + i, OpenConverter.typeName(types[i]), "p" + i,
                    parameterDescriptor);
            } else {
                parameters[i] = new OpenMBeanParameterInfoSupport("p" + i, "p" + i, operation.parameters[i].openType(),
                    parameterDescriptor);
            }
        }
        Descriptor descriptor = openDescriptor(operation.result.openType(), method.getGenericReturnType());
        if (open) {
            OpenMBeanParameterInfoSupport[] openParameters = new OpenMBeanParameterInfoSupport[types.length];
            for (int i = 0; i < types.length; i++) {
                openParameters[i] = (OpenMBeanParameterInfoSupport) parameters[i];
            }
            return new OpenMBeanOperationInfoSupport(method.getName(), description, openParameters,
                operation.result.openType(), MBeanOperationInfo.UNKNOWN, descriptor);
        }
        return new MBeanOperationInfo(method.getName(), description, parameters,
            OpenConverter.typeName(method.getGenericReturnType()), MBeanOperationInfo.UNKNOWN, descriptor);
    }

    // ---- customization hooks

    protected String getClassName(MBeanInfo info) {
        return info == null ? null : info.getClassName();
    }

    protected String getDescription(MBeanInfo info) {
        return info == null ? null : info.getDescription();
    }

    protected String getDescription(MBeanFeatureInfo info) {
        return info == null ? null : info.getDescription();
    }

    protected String getDescription(MBeanAttributeInfo info) {
        return getDescription((MBeanFeatureInfo) info);
    }

    protected String getDescription(MBeanConstructorInfo info) {
        return getDescription((MBeanFeatureInfo) info);
    }

    protected String getDescription(MBeanConstructorInfo ctor, MBeanParameterInfo param, int sequence) {
        return param == null ? null : param.getDescription();
    }

    protected String getParameterName(MBeanConstructorInfo ctor, MBeanParameterInfo param, int sequence) {
        return param == null ? null : param.getName();
    }

    protected String getDescription(MBeanOperationInfo info) {
        return getDescription((MBeanFeatureInfo) info);
    }

    protected int getImpact(MBeanOperationInfo info) {
        return info == null ? MBeanOperationInfo.UNKNOWN : info.getImpact();
    }

    protected String getParameterName(MBeanOperationInfo op, MBeanParameterInfo param, int sequence) {
        return param == null ? null : param.getName();
    }

    protected String getDescription(MBeanOperationInfo op, MBeanParameterInfo param, int sequence) {
        return param == null ? null : param.getDescription();
    }

    /** The constructors to describe: none unless this object is its own implementation or the server made it. */
    protected MBeanConstructorInfo[] getConstructors(MBeanConstructorInfo[] ctors, Object impl) {
        if (ctors == null) {
            return null;
        }
        return impl == this || describesConstructors ? ctors : null;
    }

    protected MBeanInfo getCachedMBeanInfo() {
        return cachedInfo;
    }

    protected void cacheMBeanInfo(MBeanInfo info) {
        cachedInfo = info;
    }

    // ---- registration: nothing to do unless a subclass says otherwise

    public ObjectName preRegister(MBeanServer server, ObjectName name) throws Exception {
        return name;
    }

    public void postRegister(Boolean registrationDone) {
    }

    public void preDeregister() throws Exception {
    }

    public void postDeregister() {
    }
}
