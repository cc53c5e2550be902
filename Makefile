# The two set-up commands: `make demo` and `make test`.
PREFIX ?= /usr/local
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_DIR ?= $(HOME)/.cache/kiralo-demo

# Debian 12 packages the build, the tests and the demo need.
PACKAGES = cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
           liballegro4-dev \
           tmux zip unzip arj xvfb xfonts-base x11-apps x11-utils \
           clang libclang-rt-14-dev man-db groff-base

SUDO = $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps build test demo install clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DKIRALO_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

# The whole suite: the normal build, the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and a short run of every fuzz target.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-asan -DKIRALO_WERROR=ON -DKIRALO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DKIRALO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	cd $(BUILD)-fuzz && ctest --output-on-failure -j $(JOBS)

# The scratch folder is emptied only when it is one the demo made (it holds
# the marker file) or empty, never another folder that DEMO_DIR may name.
demo: build
	@if [ -e "$(DEMO_DIR)" ] && [ ! -e "$(DEMO_DIR)/.kiralo-demo" ] && [ -n "$$(ls -A "$(DEMO_DIR)")" ]; then \
	  echo "$(DEMO_DIR) exists and is not a KIRALO demo folder; choose another DEMO_DIR."; exit 1; fi
	rm -rf "$(DEMO_DIR)"
	mkdir -p "$(DEMO_DIR)"
	cp -R demo/. "$(DEMO_DIR)/"
	touch "$(DEMO_DIR)/.kiralo-demo"
	cd "$(DEMO_DIR)" && ./make-demo-data "$(CURDIR)/$(BUILD)/kiralo-demodata"
	@echo "The demo runs in $(DEMO_DIR) (a fresh copy each time; the repository is never touched)."
	cd "$(DEMO_DIR)" && "$(CURDIR)/$(BUILD)/kiralo"

install: build
	install -d "$(DESTDIR)$(PREFIX)/bin" "$(DESTDIR)$(PREFIX)/lib/kiralo" "$(DESTDIR)$(PREFIX)/share/man/man6"
	install -m 755 $(BUILD)/kiralo "$(DESTDIR)$(PREFIX)/bin/kiralo"
	install -m 644 $(BUILD)/kiralo-graphics.so "$(DESTDIR)$(PREFIX)/lib/kiralo/kiralo-graphics.so"
	install -m 644 docs/kiralo.6 "$(DESTDIR)$(PREFIX)/share/man/man6/kiralo.6"

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
