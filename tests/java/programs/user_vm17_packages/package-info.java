/** The application package whose package-info class carries an annotation. */
@Tag("application package")
package vm17pkg;
