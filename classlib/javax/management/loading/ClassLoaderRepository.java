package javax.management.loading;

/** The class loaders a bean server knows, asked in turn for a class. */
public interface ClassLoaderRepository {
    Class<?> loadClass(String className) throws ClassNotFoundException;

    Class<?> loadClassWithout(ClassLoader exclude, String className) throws ClassNotFoundException;

    Class<?> loadClassBefore(ClassLoader stop, String className) throws ClassNotFoundException;
}
