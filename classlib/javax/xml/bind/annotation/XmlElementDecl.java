package javax.xml.bind.annotation;

import java.lang.annotation.Retention;
import java.lang.annotation.Target;
import static java.lang.annotation.RetentionPolicy.RUNTIME;
import static java.lang.annotation.ElementType.METHOD;

/** Declares an element through a factory method of an {@link XmlRegistry} class. */
@Retention(RUNTIME)
@Target({METHOD})
public @interface XmlElementDecl {
    Class scope() default GLOBAL.class;

    String namespace() default "##default";

    String name();

    String substitutionHeadNamespace() default "##default";

    String substitutionHeadName() default "";

    String defaultValue() default "\u0000";

    /** Stands for the global scope. */
    final class GLOBAL {
    }
}
