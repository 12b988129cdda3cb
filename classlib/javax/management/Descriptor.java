package javax.management;

/** Further facts about a bean or one of its features, as named fields. Field names ignore case. */
public interface Descriptor extends java.io.Serializable, Cloneable {
    Object getFieldValue(String fieldName) throws RuntimeOperationsException;

    void setField(String fieldName, Object fieldValue) throws RuntimeOperationsException;

    String[] getFields();

    String[] getFieldNames();

    Object[] getFieldValues(String... fieldNames);

    void removeField(String fieldName);

    void setFields(String[] fieldNames, Object[] fieldValues) throws RuntimeOperationsException;

    Object clone() throws RuntimeOperationsException;

    boolean isValid() throws RuntimeOperationsException;

    boolean equals(Object obj);

    int hashCode();
}
