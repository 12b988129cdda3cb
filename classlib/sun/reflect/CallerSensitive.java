package sun.reflect;

import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;

/**
 * Marks a method of a boot class whose behaviour depends on its caller. Reflection.getCallerClass()
 * may only be called from such a method, and the VM's caller search starts after it.
 */
@Retention(RetentionPolicy.RUNTIME)
@Target(ElementType.METHOD)
public @interface CallerSensitive {
}
